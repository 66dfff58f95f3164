// The back key on older screens, parts that close with their panel, and panel settings from the table.
#include "engine/core/engine.hpp"
#include "framework/controls/simulated_click.hpp"
#include "framework/panels/disable_on_close.hpp"
#include "framework/panels/ui_close_on_android_back.hpp"
#include "framework/panels/ui_kill_app_on_android_back.hpp"
#include "panel_fixture.hpp"

using namespace knickets;

namespace {

// Counts simulated clicks only: a true argument adds 1 and a false one adds 0, so a real pointer
// click would not be mistaken for the back key.
class BackNavButton : public engine::Component, public SimulatedClick {
public:
    int clicks = 0;
    void OnPointerClick(bool fakeClick) override { clicks += fakeClick; }
};

class OlderScreensTest : public PanelTest {
protected:
    // The source set by a test reads a local variable of that test by reference. That variable is
    // gone by now, so the source is dropped before the rest of the teardown can call it.
    void TearDown() override {
        UI_Kill_App_On_Android_Back::SetCurrentGameSource(nullptr);
        PanelTest::TearDown();
    }
};

TEST_F(OlderScreensTest, AnOlderScreenAnswersTheBackKeyOnceUntilSwitchedOnAgain) {
    engine::Object& screen = Root("Credits");
    auto& back = screen.AddChild("Back").Add<BackNavButton>();
    engine::Object& child = screen.AddChild("Help");
    child.SetActive(false);
    auto& handler = screen.Add<UI_Close_On_Android_Back>();
    handler.backNavButton = back;
    handler.childScreenWithBackButtons = {child};

    PressBack();
    PressBack();
    EXPECT_EQ(back.clicks, 1) << "once";
    // Switching the screen off and on arms the handler again; without this the next presses would
    // do nothing.
    screen.SetActive(false);
    screen.SetActive(true);
    child.SetActive(true);
    PressBack();
    EXPECT_EQ(back.clicks, 1) << "an open child screen answers it itself";
    // The press made while the child was open did not use up the answer, so closing the child is
    // enough for the next press to count.
    child.SetActive(false);
    PressBack();
    EXPECT_EQ(back.clicks, 2);
    screen.SetActive(false);
    screen.SetActive(true);
    // The screen was armed again just before, so the unchanged count is due to DisableTrigger
    // alone.
    handler.DisableTrigger();
    PressBack();
    EXPECT_EQ(back.clicks, 2);
}

TEST_F(OlderScreensTest, TheStartScreenLeavesTheGameOnlyWhenNothingElseAnswers) {
    engine::Object& start = Root("Start");
    start.Add<UI_Kill_App_On_Android_Back>();
    Scenes playing = Scenes::CandyShop;
    // The lambda reads the variable at each call, so the test changes the game state with a plain
    // assignment.
    UI_Kill_App_On_Android_Back::SetCurrentGameSource([&] { return playing; });
    PressBack();
    EXPECT_FALSE(engine::Engine::QuitRequested()) << "not during a game";

    playing = Scenes::None;
    // The fixture's tutorial source reads this flag, so setting it is all it takes to start or end
    // the tutorial.
    tutorialActive = true;
    PressBack();
    EXPECT_FALSE(engine::Engine::QuitRequested()) << "not during the tutorial";
    tutorialActive = false;
    engine::Object& credits = Root("Credits");
    // This handler has no button to click; merely being active on a screen is enough to keep the
    // start screen from quitting.
    credits.Add<UI_Close_On_Android_Back>();
    PressBack();
    EXPECT_FALSE(engine::Engine::QuitRequested()) << "not while an older screen answers it";
    credits.SetActive(false);
    PressBack();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(OlderScreensTest, APartOpenWhenItsPanelHidesIsClosedWhenItShowsAgain) {
    auto& panel = MakePanel("Book");
    engine::Object& sheet = Box(panel.Host(), "Sheet", {0, 0}, {100, 100}).Host();
    sheet.Add<DisableOnClose>();
    Reload();
    panel.Show();
    RunFrames(1);
    // The sheet is opened while the panel is up and nobody closes it, so finding it off after the
    // second show is the work of DisableOnClose.
    sheet.SetActive(true);
    panel.Close();
    RunFrames(2);
    panel.Show();
    RunFrames(1);
    EXPECT_TRUE(panel.Host().ActiveSelf());
    EXPECT_FALSE(sheet.ActiveSelf());
}

TEST_F(OlderScreensTest, PanelSettingsComeFromOneTableAndDrawOrderPlacesThem) {
    auto& hud = MakePanel("Hud");
    auto& pause = MakePanel("Pause");
    auto& dialog = MakePanel("Dialog");
    // The flags are applied out of draw order on purpose. Fields not named take the defaults of
    // the flags type, so a table row lists only what differs.
    dialog.ApplyFlags({.showType = PanelShowType::Modal, .drawOrder = 30});
    hud.ApplyFlags({.showType = PanelShowType::AlwaysShow, .lockWorldScroll = false, .drawOrder = 0});
    pause.ApplyFlags({.pauseTime = true, .drawOrder = 20});
    std::vector<std::string> order;
    // The order of the canvas's children is the order they are drawn in, so 0, 20 and 30 must give
    // Hud, Pause, Dialog.
    for (int i = 0; i < canvas->Host().ChildCount(); ++i) order.push_back(canvas->Host().Child(i).name);
    EXPECT_EQ((order), (std::vector<std::string>{"Hud", "Pause", "Dialog"}));
    EXPECT_TRUE(pause.PauseTime);
    EXPECT_EQ(dialog.panelShowType, PanelShowType::Modal);
    EXPECT_FALSE(hud.lockWorldScroll);
    EXPECT_EQ(ParseEnum<PanelShowType>("EnabledButHidden"), PanelShowType::EnabledButHidden);
}

}  // namespace
