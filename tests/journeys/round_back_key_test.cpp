// The back key at every moment of a real round, from the first how-to to the end panel: each time the
// child is left a way on, and the round's coins still reach the meter.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"

namespace {

knickets::GameController* Round() {
    return engine::FindObjectOfType<knickets::GameController>();
}

bool Paused() {
    return knickets::MasterController::Instance()->GamePaused();
}

/// Something the child can tap to go on: the how-to's bubble, the pause menu's play button, or the
/// round's own pause button.
bool WayOn(drive::Driver& driver) {
    return driver.LookNow().CanTap("SpeechBubblePanel") ||
           driver.LookNow().CanTap(knickets::GameController::PAUSE_PLAY_BUTTON) ||
           driver.LookNow().CanTap("UI_InGame_PauseButton");
}

/// Goes on as the child would, by touch only, until the round runs unpaused.
void CarryOnToPlay(drive::Driver& driver) {
    for (int step = 0; step < 40; ++step) {
        if (Round() && Round()->IsGameRunning() && !Paused()) return;
        if (driver.LookNow().CanTap(knickets::GameController::PAUSE_PLAY_BUTTON))
            driver.Tap(knickets::GameController::PAUSE_PLAY_BUTTON);
        else if (driver.LookNow().CanTap("SpeechBubblePanel"))
            driver.Tap("SpeechBubblePanel");
        driver.Wait(0.5f);
    }
    FAIL() << "the round never got going";
}

int Coins(drive::Driver& driver) {
    return std::stoi(driver.Pref("total_coins").value_or("0"));
}

}  // namespace

TEST(RoundBackKey, AtEveryMomentOfACandyRoundItLeavesAWayOnAndLosesNoCoins) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.SetPref("askAttempts", "int", "2");  // no newsletter question over the town
    driver.Start();
    driver.Until("Pipwick", 30);
    driver.Goto("MainStreet");
    driver.Wait(1);
    const int before = Coins(driver);

    driver.Goto("CandyShop");
    driver.Wait(0.8f);
    ASSERT_TRUE(driver.LookNow().HasPanel("SpeechBubblePanel")) << "a first round starts with its how-to";
    driver.Key("Escape");  // during the how-to
    driver.Wait(0.6f);
    EXPECT_TRUE(WayOn(driver)) << "during the how-to";
    EXPECT_FALSE(driver.LookNow().HasPanel("PausePanel")) << "the key went to the bubble, not the screen under it";

    // On through the how-to, to the countdown.
    for (int step = 0; step < 12; ++step) {
        if (driver.LookNow().CanTap(knickets::GameController::PAUSE_PLAY_BUTTON))
            driver.Tap(knickets::GameController::PAUSE_PLAY_BUTTON);
        else if (driver.LookNow().CanTap("SpeechBubblePanel"))
            driver.Tap("SpeechBubblePanel");
        else
            break;
        driver.Wait(0.8f);
    }
    ASSERT_FALSE(Round()->IsGameRunning()) << "still counting down";
    driver.Key("Escape");  // during the countdown
    driver.Wait(0.6f);
    EXPECT_TRUE(WayOn(driver)) << "during the countdown";
    CarryOnToPlay(driver);

    driver.Wait(1);
    driver.Key("Escape");  // during play: the pause menu
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.LookNow().HasPanel("PausePanel"));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::Scale(), 0);
    driver.Key("Escape");  // in the pause menu: play on
    driver.Wait(0.6f);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(Round()->IsGameRunning());

    Round()->score = 40;  // as a good round would end
    driver.Until("EndGamePanel", 120);
    driver.Wait(0.5f);
    driver.Key("Escape");  // at the end, while the coins count up
    // What the end brings up first (the gift of a finished quest) is opened by a tap or passed by the
    // back key, and then the street comes.
    const std::string street = knickets::SceneName(knickets::Scenes::MainStreet);
    for (int step = 0; step < 20; ++step) {
        driver.Wait(0.5f);
        if (driver.LookNow().scene == street) break;
        if (driver.LookNow().CanTap("TapArea"))
            driver.Tap("TapArea");
        else
            driver.Key("Escape");
    }
    driver.Until(street, 10);
    driver.Wait(1);
    EXPECT_GT(Coins(driver), before) << "the round's coins were paid on the way home";
    EXPECT_TRUE(driver.LookNow().CanTap("CandyShop")) << "and the street is there to play on";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
