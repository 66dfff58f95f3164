// Every panel the game builds takes its behaviour from the one table, and the rows that would hang the
// game if chosen the natural way hold.
#include <gtest/gtest.h>

#include <typeinfo>

#include "driver.hpp"
#include "framework/core/type_name.hpp"
#include "framework/panels/panel_manager.hpp"
#include "scenery/panels/panel_table.hpp"

using knickets::PanelFlags;
using knickets::PanelShowType;
using knickets::scenery::PanelFlagsFor;

TEST(PanelTable, EveryPanelOfTheMasterSceneHasItsRow) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 10);
    const knickets::PanelManager* panels = knickets::PanelManager::Instance();
    ASSERT_NE(panels, nullptr);
    int checked = 0;
    for (const auto& ref : panels->loadedPanels) {
        const knickets::Panel* panel = ref.Get();
        if (!panel) continue;
        const std::string kind = knickets::ShortTypeName(typeid(*panel));
        const PanelFlags* row = PanelFlagsFor(kind);
        ASSERT_NE(row, nullptr) << kind;
        EXPECT_EQ(panel->panelShowType, row->showType) << kind;
        EXPECT_EQ(panel->PauseTime, row->pauseTime) << kind;
        EXPECT_EQ(panel->ignoreBackButton, row->ignoreBackButton) << kind;
        ++checked;
    }
    EXPECT_GT(checked, 15) << "the master scene's panels were all looked at";
    driver.Quit();
}

TEST(PanelTable, TheRowsThatKeepTheGameMoving) {
    const auto row = [](const char* kind) {
        const PanelFlags* flags = PanelFlagsFor(kind);
        EXPECT_NE(flags, nullptr) << kind;
        return flags ? *flags : PanelFlags{};
    };
    // The round's HUD is listed for the back key, and shown after the how-to in one frame.
    EXPECT_FALSE(row("InGameHUDPanel").ignoreBackButton);
    EXPECT_NE(row("InGameHUDPanel").showType, PanelShowType::AlwaysShow);
    EXPECT_EQ(row("GifPanel").showType, PanelShowType::Modal);
    EXPECT_EQ(row("SpeechBubblePanel").showType, PanelShowType::Modal);
    // The pause menu holds time still; the end of a round counts on game time.
    EXPECT_TRUE(row("PausePanel").pauseTime);
    EXPECT_EQ(row("PausePanel").showType, PanelShowType::Normal);
    EXPECT_FALSE(row("EndGamePanel").pauseTime);
    // The streets scroll under the hub's HUD, the meter and the level bar, which take no back key.
    for (const char* kind : {"HUDPanel", "BlindBoxPanel", "PlayerLevelPanel"}) EXPECT_FALSE(row(kind).lockWorldScroll);
    for (const char* kind : {"BlindBoxPanel", "PlayerLevelPanel", "SceneTransitionPanel", "MyCollectionPanel"})
        EXPECT_TRUE(row(kind).ignoreBackButton) << kind;
    // Over a reveal, a gift or the book, nothing hides what lies below.
    for (const char* kind : {"KnicketDetailsPanel", "BlindBoxOpenPanel", "GiftOpenPanel", "GemPanel", "LevelUpPanel"})
        EXPECT_EQ(row(kind).showType, PanelShowType::Modal) << kind;
}
