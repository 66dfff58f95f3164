// The cafe as a child plays it: buying a piece with gems and putting it in the room, a present of
// furniture, the room as it was left after a restart, dolls that walk round the furniture to sit, and
// the trophy shelf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "driver.hpp"
#include "economy/collection/cafe_slots.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_item_store_panel.hpp"
#include "hub/cafe/cafe_item_ui.hpp"
#include "hub/cafe/cafe_trophy_cell.hpp"
#include "hub/cafe/furniture_gift_panel.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "hub/cafe/hub_interactable_glimmie.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"

namespace {

using knickets::CafeController;
using knickets::CafeObject;

// Waited after arriving in the town or the cafe and before the next tap there, on top of waiting
// for the place itself to appear.
constexpr float CURTAIN_SECONDS = 1.5f;
// Index into furnitureSlots, and also the number that ends the saved key Cafe_Furniture_Slot_5.
constexpr int COUCH_SLOT = 5;  // the sofa by the TV
// The piece's id: it is saved as the slot's value and also ends the piece's own Cafe_Unlockable_
// key.
const char* const BOUGHT = "Couch_PuffySofa_Sky";

knickets::UnlockManager& MasterControllerCodes() {
    return knickets::MasterController::Instance()->GetUnlockManager();
}

std::string NewFolder() {
    // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/knickets-cafe-XXXXXX";
    return mkdtemp(pattern);
}

// Two launches given the same folder share their saved data, which is how the tests play a
// restart.
drive::Launch InFolder(const std::string& folder) {
    drive::Launch launch;
    launch.dataFolder = folder;
    launch.skipTutorial = true;
    return launch;
}

// Expects a started driver that is in the town or on its way there, and returns once the cafe can
// be tapped.
void EnterCafe(drive::Driver& driver) {
    driver.Until("Pipwick", 20);
    driver.Wait(CURTAIN_SECONDS);
    driver.Tap("CafeButton");
    driver.Until("Knickets_Cafe", 15);
    driver.Wait(CURTAIN_SECONDS);
}

/// Where a thing of the room is on the screen, in the driver's pixels.
drive::Target OnScreen(const engine::Object& thing, engine::Vec3 lift = {0, 1, 0}) {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 p = camera->WorldToScreen(thing.transform.Position() + lift);
    // The camera measures y up from the bottom edge while the driver counts down from the top, so
    // y is flipped: on a target 1000 high, a point at 300 becomes 700. The default lift aims one
    // unit above the thing's origin.
    return {thing.name, static_cast<int>(p.x), static_cast<int>(camera->TargetSize().y - p.y)};
}

engine::Object& Slot(int index) {
    return CafeController::Instance()->furnitureSlots.at(static_cast<size_t>(index))->Host();
}

/// The id of what stands in a furniture slot now.
std::string PlacedIn(int index) {
    // A replaced piece may still be listed among the children after it was destroyed, so those are
    // passed over, as are children that are not a CafeObject. The first live piece wins; an empty
    // slot gives an empty string.
    engine::Object& slot = Slot(index);
    for (int i = 0; i < slot.ChildCount(); ++i)
        if (const CafeObject* placed = slot.Child(i).Get<CafeObject>(); placed && !slot.Child(i).IsDestroyed())
            return placed->id;
    return "";
}

// For names that several targets share, such as the cloned cells: the caller picks one by its
// place in the list and taps its coordinates. The positions are those of the moment of the look.
std::vector<drive::Target> Named(drive::Driver& driver, const std::string& name) {
    std::vector<drive::Target> found;
    for (const drive::Target& t : driver.LookNow().targets)
        if (t.name == name) found.push_back(t);
    return found;
}

// Each session has its own block, so the first driver is gone before the second starts on the same
// folder. What the second one finds can then only come from saved data.
TEST(CafeJourney, APieceBoughtWithGemsAndPlacedIsThereAfterARestart) {
    const std::string folder = NewFolder();
    {
        drive::Driver driver(InFolder(folder));
        // Set before Start, so the game begins with these gems; the purchase below brings 100 down
        // to 92.
        driver.SetPref("PlayerCurrency_Gems", "int", "100");
        driver.Start();
        EnterCafe(driver);
        EXPECT_EQ(PlacedIn(COUCH_SLOT), "Couch_ComfySofa_Pink") << "a new cafe shows its own furniture";

        driver.Tap("CustomiseButton");
        driver.Wait(1);
        const drive::Target couch = OnScreen(Slot(COUCH_SLOT));
        driver.Tap(couch.x, couch.y);
        driver.Wait(1.5f);
        // These are the cells the driver can see and tap, which may be fewer than the controller
        // holds. So the full count of 13 is checked on the controller, and only two are required
        // here.
        const auto cells = Named(driver, "CustomiseCell(Clone)");
        EXPECT_EQ(CafeController::Instance()->cells.size(), 13u) << "every sofa of the catalogue is offered";
        ASSERT_GE(cells.size(), 2u);
        // The second sofa is not the child's yet: its cell opens the store instead of changing the room.
        driver.Tap(cells[1].x, cells[1].y);
        driver.Wait(1.5f);
        EXPECT_EQ(PlacedIn(COUCH_SLOT), "Couch_ComfySofa_Pink");
        // The cast gives null both for a missing panel and for one of another type, and the ASSERT
        // stops the test in either case.
        auto* store = dynamic_cast<knickets::CafeItemStorePanel*>(knickets::FindPanelOfKind("CafeItemStorePanel"));
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->furnitureContent[2]->ActiveSelf()) << "the store opens on the sofas";
        int locked = 0;
        // Each comparison adds 0 or 1; with 13 sofas of which 3 can be bought, 10 remain locked.
        for (const auto* cell : store->couchesParent->GetAllInChildren<knickets::CafeItemUI>())
            locked += cell->Status() == knickets::CafeItemStatus::Locked;
        EXPECT_EQ(locked, 10) << "a first-level child can buy the three first-level sofas only";
        const auto buy = Named(driver, "Buy");
        ASSERT_GE(buy.size(), 2u) << "the store lists the sofas to buy";
        // The second Buy button belongs to the same sofa as cells[1], as the saved key checked
        // below confirms.
        driver.Tap(buy[1].x, buy[1].y);
        driver.Wait(1);
        driver.Tap("Tick");
        driver.Wait(1);
        EXPECT_EQ(driver.Pref("PlayerCurrency_Gems"), "92") << "eight gems spent";
        EXPECT_EQ(driver.Pref(std::string("Cafe_Unlockable_") + BOUGHT), "2");
        driver.Tap("CloseButton");
        driver.Wait(1);
        // Reuses the position found before the store opened, so the row of cells must be back in
        // the same place once the store has closed.
        driver.Tap(cells[1].x, cells[1].y);
        driver.Wait(1);
        EXPECT_EQ(PlacedIn(COUCH_SLOT), BOUGHT) << "an owned piece takes the slot at once";
        EXPECT_EQ(driver.Pref("Cafe_Furniture_Slot_5"), BOUGHT) << "and is saved straight away";
        driver.Key("Escape");  // the back key leaves the mode as the close button does
        driver.Wait(1);
        EXPECT_FALSE(CafeController::Instance()->customising);
        EXPECT_TRUE(Named(driver, "MapButton").size() == 1) << "the way back is on the screen again";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    {
        drive::Driver driver(InFolder(folder));
        driver.Start();
        EnterCafe(driver);
        EXPECT_EQ(PlacedIn(COUCH_SLOT), BOUGHT) << "the room comes back as it was left";
        EXPECT_EQ(PlacedIn(1), "Table_RoundTable_Pink") << "the rest stays as it was";
        driver.Tap("MapButton");
        driver.Until("Pipwick", 15);
        // Slot 0 was never changed by the test, so its key shows that leaving writes the untouched
        // slots too, not just a newly placed piece.
        EXPECT_EQ(driver.Pref("Cafe_Furniture_Slot_0"), "Rug_StripyRug_Sky") << "leaving saves every slot";
        EXPECT_EQ(driver.Pref("Cafe_Knicket_Slot_0"), "1-023");
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(CafeJourney, APresentOfFurnitureOpensOnATapAndIsKept) {
    const std::string folder = NewFolder();
    const std::vector<std::string> gift{"Rug_RingRug_Grape", "Decoration_PotPlant_Sky"};  // both hidden in the store
    {
        drive::Driver driver(InFolder(folder));
        driver.Start();
        EnterCafe(driver);
        auto* panel = dynamic_cast<knickets::FurnitureGiftPanel*>(knickets::FindPanelOfKind("FurnitureGiftPanel"));
        ASSERT_NE(panel, nullptr);
        int granted = 0;
        // The callback does the giving and the list is what the panel shows. Counting the calls in
        // granted reveals a second giving, which unlocking the same ids again might hide.
        panel->ShowGift(
            [&] {
                ++granted;
                for (const std::string& id : gift) knickets::FurnitureManager::Instance()->UnlockFurniture(id);
            },
            gift);
        driver.Wait(1);
        const engine::Object* pieces = panel->imageParent.Get();
        ASSERT_EQ(pieces->ChildCount(), 2);
        // Two pieces spaced by padding and centred on zero stand at minus and plus half of it: a
        // padding of 300 would put the first at -150.
        EXPECT_FLOAT_EQ(pieces->Child(0).transform.LocalPosition().x, -panel->padding / 2) << "a centred row";
        driver.Tap("TapArea");
        driver.Wait(0.2f);
        driver.Tap("TapArea");  // during the opening: nothing is given twice
        driver.Wait(1.5f);
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(driver.Pref("Cafe_Unlockable_Rug_RingRug_Grape"), "2");
        driver.Tap("TapArea");
        driver.Wait(1);
        EXPECT_FALSE(panel->Host().ActiveSelf()) << "a last tap puts the present away";
        // Counts the two presents alone; the furniture a new cafe starts with is not included.
        EXPECT_EQ(knickets::FurnitureManager::Instance()->FurnitureUnlocked(), 2);
        driver.Quit();
    }
    {
        drive::Driver driver(InFolder(folder));
        driver.Start();
        EnterCafe(driver);
        driver.Tap("GetItemsButton");
        driver.Wait(1);
        driver.Tap("RugsButton");
        driver.Wait(0.5f);
        bool listed = false;
        // The store shows a display name, so the search is for "Grape Ring Rug" and not for the id
        // Rug_RingRug_Grape.
        for (const std::string& text : driver.LookNow().texts)
            listed |= text.find("Grape Ring Rug") != std::string::npos;
        EXPECT_TRUE(listed) << "a present that is never sold shows in the store once it is owned";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(CafeJourney, ADollWalksRoundTheTableToAChairAndSits) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.SetPref("PlayerCurrency_VipCodes_Count", "int", "1");
    driver.Start();
    EnterCafe(driver);
    CafeController* cafe = CafeController::Instance();
    ASSERT_EQ(cafe->ActiveGlimmies().size(), 1u) << "one VIP code opens one doll's place";
    CafeObject* doll = cafe->ActiveGlimmies().front();
    auto* walker = doll->Host().Get<knickets::HubInteractableGlimmie>();
    auto* agent = doll->Host().Get<engine::NavAgent>();
    // The doll starts on the far side of the dining table from the chair that faces it.
    engine::Object& table = Slot(1);
    engine::Object& chair = Slot(2);
    // Tries the expected chair by its full path first, then takes the SeatZone of whichever child
    // has one, so the test does not depend on which chair stands there.
    engine::Object* seat = chair.Find("Chair_CosyChair_Pink(Clone)/SeatZone");
    if (!seat)
        for (int i = 0; i < chair.ChildCount() && !seat; ++i) seat = chair.Child(i).Find("SeatZone");
    ASSERT_NE(seat, nullptr);
    // Warp reports whether the doll could be put there; without that the walk would prove nothing.
    // The spot is about 5.1 units from the table's middle, well outside the 1.8 checked at the
    // end.
    ASSERT_TRUE(agent->Warp(table.transform.Position() + engine::Vec3{-4.5f, 0, 2.5f}));  // the straight way is blocked
    walker->MoveToCafeObject(*chair.GetInChildren<CafeObject>(), *seat);
    const engine::Vec3 middle = table.transform.Position();
    // Starts far above any real distance, so the first frame replaces it.
    float nearest = 1e9f;
    bool sat = false;
    // At most 720 steps of a sixtieth of a second, 12 seconds in all, ending as soon as the doll
    // sits. The steps are small so that the closest approach to the table is not missed between
    // two samples.
    for (int frame = 0; frame < 60 * 12 && !sat; ++frame) {
        driver.Wait(1 / 60.f);
        const engine::Vec3 p = doll->Host().transform.Position();
        // Measured on the floor, in x and z only, so differences in height do not count as
        // distance from the table.
        nearest = std::min(nearest, glm::length(engine::Vec2{p.x - middle.x, p.z - middle.z}));
        sat = doll->Host().Get<engine::Animator>()->IsInState(knickets::HubInteractableGlimmie::SIT);
    }
    EXPECT_TRUE(sat) << "it reaches the chair and sits";
    EXPECT_GT(nearest, 1.8f) << "it went round the table, not through it";
    const engine::Vec3 apart = doll->Host().transform.Position() - seat->transform.Position();
    EXPECT_LT(glm::length(engine::Vec2{apart.x, apart.z}), 2.5f) << "by the seat it was sent to";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(CafeJourney, PlacesForDollsAndFiguresOpenAsTheChildCollects) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    std::string owned;  // sixty different figures of the catalogue
    // Builds "1-001:1,1-002:1" and so on up to "1-060:1", with a comma before every entry but the
    // first.
    for (int i = 1; i <= 60; ++i) owned += (i > 1 ? "," : "") + fmt::format("1-{:03}:1", i);
    driver.SetPref("knicket_unlock_count_csv", "text", owned);
    driver.SetPref("PlayerCurrency_VipCodes_Count", "int", "3");
    driver.Start();
    EnterCafe(driver);
    CafeController* cafe = CafeController::Instance();
    EXPECT_EQ(cafe->ActiveGlimmies().size(), 1u) << "three codes pass the first stage of 1, 4, 7, 10, 13";
    EXPECT_EQ(cafe->ActiveKnickets().size(), 2u) << "sixty figures pass 1 and 50 of 1, 50, 100, 200, 400";
    // Three codes from the saved count and this one make four, which reaches the second stage.
    MasterControllerCodes().AddCode();  // a fourth code while the cafe is open
    driver.Wait(0.5f);
    EXPECT_EQ(cafe->ActiveGlimmies().size(), 2u) << "opens a second doll's place at once";
    EXPECT_NE(cafe->ActiveGlimmies()[0]->id, cafe->ActiveGlimmies()[1]->id) << "two different dolls";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(CafeJourney, TheTrophyShelfShowsTheTiersWon) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 20);
    knickets::TrophyController* trophies = knickets::TrophyController::Instance();
    // Slots 0 and 1 are both used below, so at least two trophies must exist.
    ASSERT_GE(trophies->TrophyCount(), 2);
    // Claimed in the town, before the cafe is entered, so this part tests how the shelf is first
    // filled; the claim at the end tests how it updates while open.
    trophies->GetTrophySlot(0)->ClaimSlot();
    trophies->GetTrophySlot(0)->ClaimSlot();  // two tiers of the first trophy won
    driver.Wait(CURTAIN_SECONDS);
    driver.Tap("CafeButton");
    driver.Until("Knickets_Cafe", 15);
    driver.Wait(CURTAIN_SECONDS);
    CafeController* cafe = CafeController::Instance();
    ASSERT_EQ(static_cast<int>(cafe->cafeTrophyCells.size()), trophies->TrophyCount()) << "a stand per trophy";
    // Gives the index of the last active image, or -1 when none is. Image 0 is the empty stand, so
    // two claimed tiers show as 2 and an unstarted trophy as 0.
    const auto shown = [](const knickets::CafeTrophyCell& cell) {
        int tier = -1;
        for (size_t i = 0; i < cell.trophyImages.size(); ++i)
            if (cell.trophyImages[i]->Host().ActiveSelf()) tier = static_cast<int>(i);
        return tier;
    };
    EXPECT_EQ(shown(*cafe->cafeTrophyCells[0]), 2) << "the silver cup of the second tier";
    EXPECT_EQ(shown(*cafe->cafeTrophyCells[1]), 0) << "an empty stand for one not begun";
    // The toppers are indexed by tier like the images, so 2 is the one that goes with the cup just
    // checked.
    EXPECT_NE(cafe->cafeTrophyCells[0]->trophyTops[2]->sprite, nullptr) << "with its own topper";
    trophies->GetTrophySlot(1)->ClaimSlot();
    // The shelf redraws while the event is being raised: the check follows with no wait in
    // between.
    trophies->OnReloadSlots.Raise();
    EXPECT_EQ(shown(*cafe->cafeTrophyCells[1]), 1) << "the shelf fills as trophies are won";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

}  // namespace
