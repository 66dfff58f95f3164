/*
 * Checks the figure catalogue and the three tables kept by figure id beside it: copies owned,
 * favourites and seen marks. Most tests read a small catalogue from text, change a table through
 * the manager, save it and compare the stored text. Changes live in memory until the matching save
 * call. UseCatalogue also loads the owned copies, so a test that stores its own ownership text has
 * to load again.
 */
#include <set>

#include "engine/core/assets.hpp"
#include "engine/storage/preferences.hpp"

#include "economy_fixture.hpp"
#include "framework/localization/localization.hpp"

using namespace knickets;

namespace {

// Two teams over three seasons, a doll with two exclusives (one name ending in a stray carriage
// return, as a file saved on another system would have), a line with too few fields, and a final line feed.
constexpr const char* SMALL_CATALOGUE =
    "Bun Bun,2-074,Bakery Bunch,Rare,2,\n"
    "Crumb,2-073,Bakery Bunch,Common,2,\n"
    "Pip,2-072,Fruit Friends,Ultra Rare,2,\n"
    "Lolly,1-023,Fruit Friends,Common,1,\n"
    "Starla,5-001,Fruit Friends,Common,5,\n"
    "broken line,9-999\n"
    "\n"
    "Gem Comb,1-100,Glimmies Exclusive,Glimmie Exclusive,1,Posy\n"
    "Gem Bow,1-101,Glimmies Exclusive,Glimmie Exclusive,1,Bellamie\r\n"
    "Gem Cup,1-102,Glimmies Exclusive,Glimmie Exclusive,1,\r\n";

// Keeps the order of the list, so comparing ids checks the order of a result as well as its
// members.
std::vector<std::string> Ids(const std::vector<Knicket>& list) {
    std::vector<std::string> ids;
    for (const Knicket& k : list) ids.push_back(k.KnicketId);
    return ids;
}

}  // namespace

TEST_F(EconomyTest, CatalogueReadsItsLinesAsTheyAre) {
    UseCatalogue(SMALL_CATALOGUE);
    EXPECT_EQ(figures.GetKnickets().size(), 8u);  // the short line is skipped, the final line feed is no figure
    EXPECT_EQ(figures.GetKnicketCount(), 8);
    EXPECT_EQ(figures.GetTeams(), (std::vector<std::string>{"Bakery Bunch", "Fruit Friends", "Glimmies Exclusive"}));
    // Values are listed in the order they first appear, not sorted: the seasons come out as 2, 1,
    // 5.
    EXPECT_EQ(figures.GetRarities(), (std::vector<std::string>{"Rare", "Common", "Ultra Rare", "Glimmie Exclusive"}));
    EXPECT_EQ(figures.GetSeasons(), (std::vector<int>{2, 1, 5}));
    // The carriage return sticks to the doll's name; a lone one names no doll.
    EXPECT_EQ(figures.GetKnicketForId("1-101")->Glimmie, "Bellamie\r");
    EXPECT_EQ(figures.GlimmieNames(), (std::vector<std::string>{"Bellamie\r", "Posy"}));
    EXPECT_EQ(Ids(figures.GetKnicketsForFTU()), (std::vector<std::string>{"2-074", "2-073", "2-072", "1-023"}));
    // Empty and unknown ids give null, so an id that may not be in the catalogue needs a check
    // before dereferencing.
    EXPECT_EQ(figures.GetKnicketForId(""), nullptr);
    EXPECT_EQ(figures.GetKnicketForId("7-777"), nullptr);
    EXPECT_TRUE(Logged("[KnicketManager] Skipped catalogue line 6", engine::LogLevel::Error));
}

// The language is chosen before the catalogue is read. A season 5 figure then has its id for a
// name, while one of season 2 keeps its own.
TEST_F(EconomyTest, ChineseShowsLaterSeasonsByTheirId) {
    ASSERT_TRUE(Localization::Load());
    ASSERT_TRUE(Localization::SetCurrentLanguage("Chinese"));
    UseCatalogue(SMALL_CATALOGUE);
    EXPECT_EQ(figures.GetKnicketForId("5-001")->Name, "5-001");
    EXPECT_EQ(figures.GetKnicketForId("2-074")->Name, "Bun Bun");
    // The language is set by a static call and belongs to no member of the fixture, so it is put
    // back for later tests.
    Localization::SetCurrentLanguage("English");
}

TEST_F(EconomyTest, TeamSeasonRarityFiltersAreEachAnyWhenLeftOpen) {
    UseCatalogue(SMALL_CATALOGUE);
    struct Case {
        std::string team;
        int season;
        std::string rarity;
        std::vector<std::string> ids;
    };
    // An empty text or "undefined" leaves team or rarity open, and 0 leaves the season open.
    // Filters that are set must match together: Fruit Friends has three figures, and adding season
    // 1 leaves just 1-023.
    const std::vector<Case> cases = {
        {"undefined", 0, "", Ids(figures.GetKnickets())},
        {"Fruit Friends", 0, "undefined", {"2-072", "1-023", "5-001"}},
        {"Fruit Friends", 1, "", {"1-023"}},
        {"", 2, "Common", {"2-073"}},
        {"fruit friends", 0, "", {}},  // names match exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(figures.GetKnicketsForTeamSeasonRarity(c.team, c.season, c.rarity)), c.ids)
            << c.team << " " << c.season << " " << c.rarity;
}

// Stored text is id:count pairs joined by commas. Adding a copy to 2-074:1 gives 2-074:2 in the
// same place, while an id new to the table goes to the end with a count of 1.
TEST_F(EconomyTest, OwnershipKeepsItsStoredOrderAndCountsCopies) {
    UseCatalogue(SMALL_CATALOGUE);
    QFPlayerPrefs::SetString(KnicketManager::UNLOCK_COUNT_CSV, "2-074:1,1-023:3");
    figures.LoadOwnedKnickets();
    figures.AddUnlockToKnicket(*figures.GetKnicketForId("2-074"));
    figures.AddUnlockToKnicket(Knicket{"Later", "3-001", "Team", "Rare", 3, ""});
    EXPECT_EQ(figures.GetKnicketUnlockCount(), 3);  // distinct ids, the one the catalogue lacks included
    figures.SaveOwnedKnickets();
    Reopen();
    EXPECT_EQ(QFPlayerPrefs::GetString(KnicketManager::UNLOCK_COUNT_CSV), "2-074:2,1-023:3,3-001:1");

    // Doll exclusives count every copy; the rest of the collection decides "all unlocked".
    figures.AddUnlockToKnicket(*figures.GetKnicketForId("1-100"));
    figures.AddUnlockToKnicket(*figures.GetKnicketForId("1-100"));
    EXPECT_EQ(figures.GetUnlockedExclusives(), 2);
    // Passing true leaves the doll exclusives out. Still unowned here are 2-073, 2-072 and 5-001;
    // once they are added the answer is yes, but with false it stays no because 1-101 and 1-102
    // are missing.
    EXPECT_FALSE(figures.AreAllKnicketsUnlocked(true));
    for (const char* id : {"2-073", "2-072", "5-001"}) figures.AddUnlockToKnicket(*figures.GetKnicketForId(id));
    EXPECT_TRUE(figures.AreAllKnicketsUnlocked(true));
    EXPECT_FALSE(figures.AreAllKnicketsUnlocked(false));
    // The catalogue has three exclusives, and the two copies of 1-100 are one owned figure, which
    // leaves two.
    EXPECT_EQ(figures.GetKnicketsForRarity(Knicket::RARITY_GLIMMIE_EXCLUSIVE, true).size(), 2u);
}

// The words are read whatever their case, here true and FALSE, and written back as True and False.
// A false mark stays in the table, and a figure without a mark counts as not favourited.
TEST_F(EconomyTest, FavouritesAndSeenMarksRoundTripAsTrueAndFalse) {
    UseCatalogue(SMALL_CATALOGUE);
    const Knicket& bun = *figures.GetKnicketForId("2-074");
    const Knicket& lolly = *figures.GetKnicketForId("1-023");
    const Knicket& pip = *figures.GetKnicketForId("2-072");
    QFPlayerPrefs::SetString(KnicketManager::FAVOURITE_LIST, "2-074:true,1-023:FALSE");
    figures.LoadFavouriteKnickets();
    EXPECT_TRUE(figures.IsKnicketFavourited(bun));
    EXPECT_FALSE(figures.IsKnicketFavourited(lolly));
    EXPECT_FALSE(figures.IsKnicketFavourited(pip));
    figures.SetKnicketFavourited(pip, true);
    figures.SaveFavouriteKnickets();
    EXPECT_EQ(QFPlayerPrefs::GetString(KnicketManager::FAVOURITE_LIST), "2-074:True,1-023:False,2-072:True");

    // New is the opposite of seen: a figure with no mark and one marked False are both new.
    EXPECT_TRUE(figures.IsKnicketNew(bun));
    figures.MarkKnicketAsSeen(bun);
    figures.MarkKnicketAsUnseen(lolly);
    EXPECT_FALSE(figures.IsKnicketNew(bun));
    EXPECT_TRUE(figures.IsKnicketNew(lolly));
    figures.SaveSeenKnickets();
    figures.LoadSeenKnickets();
    EXPECT_EQ(QFPlayerPrefs::GetString(KnicketManager::SEEN_KNICKETS), "2-074:True,1-023:False");
    EXPECT_FALSE(figures.IsKnicketNew(bun));
}

// The book saves its seen marks at every load; only a change reaches the disk.
TEST_F(EconomyTest, SeenMarksAreWrittenOnlyWhenTheyChanged) {
    UseCatalogue(SMALL_CATALOGUE);
    const Knicket& bun = *figures.GetKnicketForId("2-074");
    const Knicket& pip = *figures.GetKnicketForId("2-072");
    figures.SaveSeenKnickets();
    EXPECT_TRUE(QFPlayerPrefs::HasKey(KnicketManager::SEEN_KNICKETS)) << "an empty table is stored too";
    figures.MarkKnicketAsSeen(bun);
    figures.SaveSeenKnickets();
    EXPECT_FALSE(engine::Preferences::HasUnsavedChanges());

    // An unrelated value left unsaved acts as a probe: a flush would write it too, so if it is
    // still pending after the save, the save did not touch the disk.
    engine::Preferences::SetInt("something_else", 1);
    figures.MarkKnicketAsSeen(bun);  // already seen: nothing new
    figures.SaveSeenKnickets();
    EXPECT_TRUE(engine::Preferences::HasUnsavedChanges()) << "the same marks again wait on no disk";

    figures.MarkKnicketAsSeen(pip);
    figures.SaveSeenKnickets();
    EXPECT_FALSE(engine::Preferences::HasUnsavedChanges());
    EXPECT_EQ(QFPlayerPrefs::GetString(KnicketManager::SEEN_KNICKETS), "2-074:True,2-072:True");
    figures.LoadSeenKnickets();
    EXPECT_FALSE(figures.IsKnicketNew(pip));
}

// One pair has a word for its count and another has no count; the good pair between them still
// loads.
TEST_F(EconomyTest, DamagedStoredTextLosesOnlyTheBadPairs) {
    UseCatalogue(SMALL_CATALOGUE);
    QFPlayerPrefs::SetString(KnicketManager::UNLOCK_COUNT_CSV, "2-074:lots,1-023:3,2-072");
    figures.LoadOwnedKnickets();
    EXPECT_EQ(figures.GetUnlockCountForKnicket(*figures.GetKnicketForId("1-023")), 3);
    EXPECT_EQ(figures.GetUnlockCountForKnicket(*figures.GetKnicketForId("2-074")), 0);
    // A dropped pair leaves no entry with zero behind, which would raise this count of distinct
    // ids.
    EXPECT_EQ(figures.GetKnicketUnlockCount(), 1);
}

TEST_F(EconomyTest, ShippedCatalogueHoldsWhatTheDrawsAndTheBookNeed) {
    UseShippedCatalogue();
    EXPECT_EQ(figures.GetKnicketCount(), 816);
    EXPECT_EQ(figures.GetKnicketsForFTU().size(), 4u);
    EXPECT_GE(figures.GetCommonKnickets(false).size(), 40u);
    EXPECT_GE(figures.GetRareKnickets(false).size(), 10u);
    for (const char* rarity :
         {Knicket::RARITY_ULTRA_RARE, Knicket::RARITY_SPECIAL_EDITION, Knicket::RARITY_LIMITED_EDITION})
        EXPECT_GE(figures.GetKnicketsForRarity(rarity, false).size(), 5u) << rarity;
    EXPECT_EQ(figures.GetTeams().size(), 64u);
    std::set<std::string> ids;
    size_t biggestDoll = 0;
    for (const std::string& doll : figures.GlimmieNames()) {
        // A name with a carriage return would count as a different doll from the same name without
        // one, splitting its figures.
        EXPECT_EQ(doll.find('\r'), std::string::npos);
        size_t count = 0;
        for (const Knicket& k : figures.GetKnickets()) count += k.Glimmie == doll;
        biggestDoll = std::max(biggestDoll, count);
    }
    EXPECT_GT(biggestDoll, 4u);
    for (const Knicket& k : figures.GetKnickets()) {
        // A doll's exclusive needs both the team and the rarity, and a doll.
        EXPECT_EQ(k.Team == Knicket::EXCLUSIVE_TEAM, k.Rarity == Knicket::RARITY_GLIMMIE_EXCLUSIVE) << k.KnicketId;
        EXPECT_EQ(k.Rarity == Knicket::RARITY_GLIMMIE_EXCLUSIVE, !k.Glimmie.empty()) << k.KnicketId;
        EXPECT_GE(k.Season, 1) << k.KnicketId;
        // Image paths come without an extension, so .png is added for the lookup.
        for (const std::string& path : {k.DiscoveredImagePath(Knicket::ImageSize::Large),
                                        k.DiscoveredImagePath(Knicket::ImageSize::Small), k.UndiscoveredImagePath()})
            EXPECT_TRUE(engine::Assets::Exists(path + ".png")) << path;
    }
}
