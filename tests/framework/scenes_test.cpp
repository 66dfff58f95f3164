// Place identities: scene names both ways and the classes of values.
#include <gtest/gtest.h>

#include "framework/core/scenes.hpp"
#include "framework/util/enum.hpp"

using namespace knickets;

// A scene name is "Knickets_" followed by the enumerator's name. Pipwick is the exception and
// stands bare.
TEST(Scenes, SceneNamesFollowTheRule) {
    const struct {
        Scenes scene;
        const char* name;
    } cases[] = {
        {Scenes::CandyShop, "Knickets_CandyShop"},
        {Scenes::Pipwick, "Pipwick"},
        {Scenes::Cafe, "Knickets_Cafe"},
        {Scenes::MiniGolf, "Knickets_MiniGolf"},
        {Scenes::HushletsStreet, "Knickets_HushletsStreet"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SceneName(c.scene), c.name);
        EXPECT_EQ(SceneFromName(c.name), c.scene) << c.name;
    }
}

TEST(Scenes, EveryValueComesBackFromItsSceneName) {
    EXPECT_EQ(Enum<Scenes>::Count(), 42);
    for (Scenes scene : Enum<Scenes>::Values()) {
        // None is skipped because it is the answer for a name that belongs to no place, as the
        // loop below shows.
        if (scene == Scenes::None) continue;
        EXPECT_EQ(SceneFromName(SceneName(scene)), scene) << SceneName(scene);
    }
    // Matching is exact both ways: Pipwick is refused with the prefix, CandyShop without it, and
    // the prefix alone is no name.
    for (const char* other : {"MasterScene", "UpdateScene", "Knickets_Pipwick", "Knickets_", "CandyShop", ""})
        EXPECT_EQ(SceneFromName(other), Scenes::None) << other;
}

// No row is both a game and a street, and None is neither, so a false IsGame does not imply a
// street.
TEST(Scenes, GamesAndStreets) {
    const struct {
        Scenes scene;
        bool game, street;
    } cases[] = {
        {Scenes::None, false, false},          {Scenes::CandyShop, true, false},
        {Scenes::StationeryShop, true, false}, {Scenes::VendingMachine, true, false},
        {Scenes::TrickOrTreat, true, false},   {Scenes::MiniGolf, true, false},
        {Scenes::Cafe, false, true},           {Scenes::Pipwick, false, true},
        {Scenes::MyCollection, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGame(c.scene), c.game) << EnumText(c.scene);
        EXPECT_EQ(IsStreet(c.scene), c.street) << EnumText(c.scene);
    }
}

TEST(Scenes, NamesOnlyForDefinedValues) {
    EXPECT_TRUE(IsDefined(Scenes::Dorezur));
    // The enumerators' numbers have gaps, and 29 falls in one. NameOf then gives an empty text,
    // while EnumText falls back to the number, which suits it for messages.
    EXPECT_FALSE(IsDefined(static_cast<Scenes>(29)));
    EXPECT_EQ(NameOf(static_cast<Scenes>(29)), "");
    EXPECT_EQ(EnumText(static_cast<Scenes>(29)), "29");
    EXPECT_EQ(ParseEnum<Scenes>("candyshop"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(ParseEnum<Scenes>("GiftRun"), Scenes::GiftRun);
}
