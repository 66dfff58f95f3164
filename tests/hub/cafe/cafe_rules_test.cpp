// The cafe's rules that no screen shows directly: who owns what and how it is stored, the store's
// order, the catalogue sheet, and what a slot may be offered.
#include "engine/scene/scene.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_item_store_panel.hpp"
#include "hub/cafe/cafe_object.hpp"
#include "hub/cafe/furniture_item.hpp"

using namespace knickets;

namespace {

// Builds cafe objects, stored values and catalogue text directly and checks the rules on the
// results. An object's id ties the cases together: it forms the key its ownership is stored under,
// the paths of its prefab and icon, and the match between a catalogue item and its copy in the
// room.
class CafeRules : public FrameworkTest {
protected:
    CafeObject& Item(const std::string& id, int level = 1, int cost = 5, CafeObjectType type = CafeObjectType::Chair) {
        engine::BuildScope building;  // as a scene or a template makes it: the id is set before it wakes
        auto& item = Root(id).Add<CafeObject>();
        item.id = id;
        item.LevelRequirement = level;
        item.gemCost = cost;
        item.cafeObjectType = type;
        return item;
    }
};

TEST_F(CafeRules, OwnershipIsReadFromTheStoreAndWrittenOnlyWhenItChanges) {
    // The key is the id behind a fixed prefix, and 2 is the stored form of Owned.
    QFPlayerPrefs::SetInt("Cafe_Unlockable_Owned", 2);
    EXPECT_EQ(Item("Owned").OwnedStatus(), CafeItemStatus::Owned);
    CafeObject& fresh = Item("Fresh");
    EXPECT_EQ(fresh.OwnedStatus(), CafeItemStatus::NotOwned) << "an absent key reads not owned";
    fresh.SetOwnedStatus(CafeItemStatus::NotOwned);
    EXPECT_FALSE(QFPlayerPrefs::HasKey("Cafe_Unlockable_Fresh")) << "the same value writes nothing";
    fresh.SetOwnedStatus(CafeItemStatus::Owned);
    // No save is called between the purchase and Reopen, so SetOwnedStatus itself must have
    // written the value.
    Reopen();
    EXPECT_EQ(QFPlayerPrefs::GetInt("Cafe_Unlockable_Fresh"), 2) << "a purchase is on disk at once";
}

TEST_F(CafeRules, TheStoreListsByLevelThenStatusThenPrice) {
    QFPlayerPrefs::SetInt("Cafe_Unlockable_OwnedOne", 2);
    std::vector<CafeObject*> items{&Item("High", 3, 10), &Item("Dear", 1, 50), &Item("Cheap", 1, 20),
                                   &Item("OwnedOne", 1, 5), &Item("Twin", 1, 20)};
    CafeItemStorePanel::Sort(items);
    std::vector<std::string> order;
    for (CafeObject* item : items) order.push_back(item->id);
    // Level comes first, so High at level 3 is last although it is not owned and costs less than
    // Dear. Within level 1, OwnedOne follows the others despite having the lowest price, 5.
    const std::vector<std::string> expected{"Cheap", "Twin", "Dear", "OwnedOne", "High"};
    EXPECT_EQ(order, expected) << "owned after not owned; equal ones keep the catalogue's order";
}

TEST_F(CafeRules, TheCatalogueSheetSkipsRowsItCannotUse) {
    const auto items = FurnitureCatalogue::Parse(
        "# a note\n"
        "furnitureID\tfurnitureName\tfurnitureType\tgemCost\tlevelRequirement\tisHidden\tisEventFurniture\n"
        "Sofa_A\tA sofa\tCouch\t12\t2\tno\tno\n"
        "\tNo id\tChair\t1\t1\tno\tno\n"
        "Doll_A\tNot furniture\tGlimmie\t1\t1\tno\tno\n"
        "Lamp_Gift\tA lamp\tDecoration\t0\t1\tyes\tyes\n");
    // Four rows follow the header; the one without an id and the Glimmie one drop out, so
    // Lamp_Gift becomes items[1].
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].FurnitureType(), CafeObjectType::Couch);
    EXPECT_EQ(items[0].GemCost(), 12);
    EXPECT_EQ(items[0].FurniturePrefab(), "FurniturePrefabs/Sofa_A");
    EXPECT_EQ(items[0].Sprite(), "FurnitureIcons/Sofa_A_icon");
    EXPECT_TRUE(items[1].IsHidden() && items[1].IsEventFurniture());
    // Rows are numbered from 0 after the header: Sofa_A is row 0 and the row without an id is row
    // 1.
    EXPECT_TRUE(Logged("Furniture row 1", engine::LogLevel::Error));
}

TEST_F(CafeRules, ADollSlotIsOfferedOnlyDollsNotInTheRoom) {
    auto& cafe = Root("Cafe").Add<CafeController>();
    CafeObject& inRoom = Item("Posy", 1, 0, CafeObjectType::Glimmie);
    CafeObject& free = Item("Dewdrop", 1, 0, CafeObjectType::Glimmie);
    CafeObject& chair = Item("Chair_A");
    // This copy is a separate object that shares its id with the catalogue's Posy, so the match
    // has to be by id; comparing objects would still offer Posy.
    auto& placed = Root("PosyCopy").Add<CafeObject>();
    placed.id = "Posy";
    cafe.cafeItems = {free, chair, inRoom};
    cafe.activeGlimmies = {placed};
    const auto dolls = cafe.GetAllObjectsOfType(CafeObjectType::Glimmie);
    ASSERT_EQ(dolls.size(), 1u);
    EXPECT_EQ(dolls[0], &free);
    EXPECT_EQ(cafe.GetAllObjectsOfType(CafeObjectType::Chair).size(), 1u);
}

}  // namespace
