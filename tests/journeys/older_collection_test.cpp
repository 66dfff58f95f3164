// The older collection screens, which no button of the game opens any more: laid over Main Street and
// switched on by their own navigation button, they list every team and open an owned figure up close.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "economy/collection/older/my_knicket_list_manager.hpp"
#include "economy/collection/older/my_knicket_list_row.hpp"
#include "economy/collection/older/my_knicket_list_row_item.hpp"
#include "economy/collection/older/my_knicket_list_team.hpp"
#include "economy/collection/older/ui_buy_knicket.hpp"
#include "economy/collection/older/ui_collection_screen.hpp"
#include "economy/collection/older/ui_view_knicket.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/panels/older_collection_screens_builder.hpp"

namespace {

using knickets::MyKnicketListTeam;

/// The top-left target of that name: the first figure of the first team for "Item".
drive::Target FirstTarget(drive::Driver& driver, const std::string& name) {
    // Many cards share one name, so a tap by name could not say which of them is meant. All
    // targets of that name are gathered from a single look, and the caller taps by coordinates
    // instead.
    std::vector<drive::Target> found;
    for (const auto& t : driver.LookNow().targets)
        if (t.name == name) found.push_back(t);
    EXPECT_FALSE(found.empty()) << name;
    // EXPECT only records the failure and lets the helper go on, so the empty target is returned
    // here before min_element could hand back the end iterator to be dereferenced.
    if (found.empty()) return {};
    // Smaller y comes first and x breaks a tie, so cards of one row must share exactly the same y
    // for the leftmost to win.
    return *std::min_element(found.begin(), found.end(),
                             [](const auto& a, const auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
}

// The y is negative and falls further for each team lower down the list, which is why the expected
// value below is counted downwards.
float Top(const knickets::MyKnicketListTeam& team) {
    return team.Host().Get<engine::RectTransform>()->anchoredPosition.y;
}

}  // namespace

TEST(OlderCollection, TheLongListStandsTeamUnderTeamAndOpensOwnedFigures) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Goto("MainStreet");
    driver.Until("Knickets_MainStreet", 30);
    driver.Wait(1);

    knickets::KnicketManager& figures = knickets::MasterController::Instance()->GetKnicketManager();
    const knickets::Knicket first = figures.GetKnicketsForTeam(figures.GetTeams().front()).front();
    // The unlocks are made before the screen opens, so the list is filled with them already in
    // place; they are what the "x3" on the card and in the close-up comes from.
    for (int i = 0; i < 3; ++i) figures.AddUnlockToKnicket(first);

    engine::Object& root = engine::SceneManager::Active().CreateRoot("OlderScreens");
    root.Add<engine::Canvas>().sortingOrder = 500;
    root.Add<engine::RectTransform>();
    const knickets::scenery::OlderCollectionScreens screens = knickets::scenery::BuildOlderCollectionScreens(root);
    driver.Wait(0.2f);
    driver.Tap("OpenCollection");
    driver.Until("CloseCollection", 5);
    auto* list = screens.screen.Host().GetInChildren<knickets::MyKnicketListManager>();
    ASSERT_NE(list, nullptr);
    // The list fills over many frames. The loop gives it at most 600 x 0.05 = 30 seconds and stops
    // as soon as it reports itself filled.
    for (int i = 0; i < 600 && !list->filled; ++i) driver.Wait(0.05f);
    ASSERT_TRUE(list->filled);
    driver.Wait(0.5f);

    // Each group stands 100 below the last; a group of n figures is 500 per row of five and 325 more.
    ASSERT_EQ(list->teams.size(), figures.GetTeams().size());
    float expectedTop = -static_cast<float>(knickets::MyKnicketListManager::LIST_TOP_MARGIN);
    for (const auto& team : list->teams) {
        const int n = static_cast<int>(figures.GetKnicketsForTeam(team->team).size());
        // Integer division rounded up: 5 figures give 9 / 5 = 1 row, 6 figures give 10 / 5 = 2
        // rows, and so a height of 1325.
        const int rows = (n + 4) / 5;
        EXPECT_FLOAT_EQ(Top(*team), expectedTop) << team->team;
        EXPECT_FLOAT_EQ(team->GetTotalHeight(), rows * 500.f + 325) << team->team;
        ASSERT_EQ(static_cast<int>(team->rows.size()), rows);
        EXPECT_FLOAT_EQ(team->rows[0]->Host().Get<engine::RectTransform>()->anchoredPosition.y, -225);
        // Carries the running top to the next team: after a team with one row, 825 high, the next
        // one is expected 925 lower.
        expectedTop -= team->GetTotalHeight() + 100;
    }
    EXPECT_EQ(screens.screen.knicketCount->text,
              std::to_string(figures.GetKnicketUnlockCount()) + "/" + std::to_string(figures.GetKnicketCount()));
    driver.Shot("/tmp/knickets-older-list.png");

    // The first figure is owned three times; the one beside it is not, and opens nothing.
    auto* firstItem = list->teams[0]->rows[0]->knicketItems[0].Get();
    auto* secondItem = list->teams[0]->rows[0]->knicketItems[1].Get();
    EXPECT_EQ(firstItem->count->text, "x3");
    EXPECT_EQ(secondItem->count->text, "");
    EXPECT_TRUE(firstItem->HoldsPicture());
    const drive::Target items = FirstTarget(driver, "Item");
    // The card that must not open is tapped first, while the close-up is still shut; after the
    // owned card has opened it, an inactive view could no longer be checked this way.
    driver.Tap(items.x + 155, items.y);  // the next card along
    driver.Wait(0.3f);
    EXPECT_FALSE(list->knicketView->Host().ActiveSelf()) << "a figure not found yet opens nothing";
    driver.Tap(items.x, items.y);
    driver.Until("CloseView", 3);
    EXPECT_EQ(list->knicketView->GetKnicket().KnicketId, first.KnicketId);
    EXPECT_EQ(list->knicketView->blindBagRepeatBasicText->text, "x3");
    EXPECT_TRUE(list->knicketView->HoldsPicture());
    driver.Shot("/tmp/knickets-older-view.png");
    driver.Tap("CloseView");
    driver.Wait(0.3f);
    EXPECT_FALSE(list->knicketView->HoldsPicture()) << "the close-up lets go of its picture";

    // The counter is written again at most every three seconds.
    screens.screen.countUpdateTime = 0;
    // The text can only change if this unlock raises the count of figures found, so it has to be
    // one not owned yet. The old text is read straight afterwards, before another frame runs.
    figures.AddUnlockToKnicket(figures.GetKnickets().back());
    const std::string before = screens.screen.knicketCount->text;
    driver.Wait(1);
    EXPECT_EQ(screens.screen.knicketCount->text, before);
    // One second is short of the three, while 1 + 2.5 = 3.5 seconds is past them, so the new count
    // must have been written by now.
    driver.Wait(2.5f);
    EXPECT_NE(screens.screen.knicketCount->text, before);

    driver.Tap("CloseCollection");
    driver.Wait(0.3f);
    EXPECT_FALSE(screens.screen.Host().ActiveSelf());
    EXPECT_TRUE(list->teams.empty()) << "closing unloads every group and its pictures";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}

TEST(OlderCollection, TheBuyScreenPricesByRarity) {
    using knickets::Knicket;
    using knickets::UI_Buy_Knicket;
    // The second argument, 123, is a fallback price: the known rarities ignore it, and only the
    // unlisted "Shiny" gets it back. The exclusive rarity costs the largest 32-bit int.
    const std::pair<const char*, int> prices[] = {
        {Knicket::RARITY_COMMON, 100},
        {Knicket::RARITY_RARE, 130},
        {Knicket::RARITY_ULTRA_RARE, 160},
        {Knicket::RARITY_SPECIAL_EDITION, 160},
        {Knicket::RARITY_LIMITED_EDITION, 200},
        {Knicket::RARITY_GLIMMIE_EXCLUSIVE, 2147483647},
        {"Shiny", 123},
    };
    for (const auto& [rarity, price] : prices) EXPECT_EQ(UI_Buy_Knicket::PriceFor(rarity, 123), price) << rarity;
}
