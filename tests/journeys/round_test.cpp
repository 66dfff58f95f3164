// A round as a child plays it: the countdown, play, the end panel, pausing, starting again and going
// home, by touch and by the back key.
#include "round_fixture.hpp"

#include "economy/gifts/gift_open_panel.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/round/end_game_panel.hpp"
#include "framework/round/pause_panel.hpp"

using namespace round_test;
using knickets::Scenes;

TEST_F(RoundJourney, PlaysToTheEndAndPaysTheCoinsOnTheWayHome) {
    const int before = Coins();
    EnterRound();
    EXPECT_TRUE(Shows("InGameHUDPanel"));
    FinishRound(25);
    // Asks the game's own rule what a score of 25 earns instead of fixing a number here; without a
    // store settings controller the round is expected to pay 1.
    const int owed = knickets::StoreSettingsController::Instance()
                         ? knickets::StoreSettingsController::Instance()->GetCoinsForScoreInGame(PLACE, 25)
                         : 1;
    EXPECT_FALSE(Shows("InGameHUDPanel")) << "the end panel takes the HUD away";
    const auto texts = driver->LookNow().texts;
    // Compares whole texts, so "125" would not pass for the score.
    EXPECT_NE(std::ranges::find(texts, "25"), texts.end()) << "the score is on the panel";
    EXPECT_EQ(Coins(), before) << "coins are paid when the panel closes";
    driver->Wait(3);  // the count-up
    driver->Tap("BackToTown");
    driver->Until(knickets::SceneName(Scenes::MainStreet), 10);
    EXPECT_EQ(Coins(), before + owed);
    EXPECT_EQ(Master().LastPlayedGame(), PLACE);
}

TEST_F(RoundJourney, PausesAndResumesByTouchAndByTheBackKey) {
    EnterRound();
    driver->Tap("UI_InGame_PauseButton");
    OpenedPause();
    EXPECT_TRUE(Master().GamePaused());
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The driver's Wait goes on running frames while game time stands at scale 0, so the two
    // readings must be exactly equal, not just close.
    const float left = Round().TimeLeft();
    driver->Wait(1);
    EXPECT_EQ(Round().TimeLeft(), left) << "the clock stands still behind the menu";

    driver->Key("Escape");  // the back key carries on, as the play button does
    driver->Wait(0.5f);
    EXPECT_FALSE(Master().GamePaused());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(Shows("PausePanel"));

    driver->Key("Escape");  // and on the HUD it opens the menu
    OpenedPause();
    EXPECT_TRUE(Master().GamePaused());
    driver->Tap(knickets::GameController::PAUSE_PLAY_BUTTON);
    driver->Wait(0.5f);
    EXPECT_FALSE(Master().GamePaused());
    // The clock has run between the two pauses and after the second, so less time must be left
    // than at the first.
    EXPECT_LT(Round().TimeLeft(), left);
}

TEST_F(RoundJourney, RestartsAndQuitsFromThePauseMenu) {
    EnterRound();
    // The counter is static and is not reset between tests, so only the difference from this value
    // means anything.
    const int madeBefore = TestRound::made;
    driver->Tap("UI_InGame_PauseButton");
    OpenedPause();
    driver->Tap("Restart");
    driver->Wait(2);
    EXPECT_EQ(TestRound::made, madeBefore + 1) << "a new round";
    EXPECT_FALSE(Master().GamePaused());
    EXPECT_FALSE(Shows("SceneTransitionPanel")) << "no curtain for the same game";
    // The new round has its own countdown, waited out here as EnterRound does for the first.
    driver->Wait(3.3f);
    EXPECT_TRUE(Round().IsGameRunning());

    driver->Tap("UI_InGame_PauseButton");
    OpenedPause();
    driver->Tap("Quit");
    driver->Until(knickets::SceneName(Scenes::MainStreet), 10);
    EXPECT_EQ(Master().LastPlayedStreet(), Scenes::MainStreet);
}

// Leaves by the key instead of the BackToTown button, after the same wait for the count-up.
TEST_F(RoundJourney, TheBackKeyAtTheEndGoesHomeWithTheCoins) {
    const int before = Coins();
    EnterRound();
    FinishRound(10);
    driver->Wait(3);
    driver->Key("Escape");
    driver->Until(knickets::SceneName(Scenes::MainStreet), 10);
    EXPECT_GT(Coins(), before) << "leaving by the back key still pays";
}

TEST_F(RoundJourney, TheEndPanelAnswersOneTapOnly) {
    EnterRound();
    FinishRound(10);
    driver->Wait(3);
    const int madeBefore = TestRound::made;
    const int before = Coins();
    // No Wait stands between the two taps. If the panel answered both, a second round would be
    // made or the coins paid twice, and the two checks below look for each.
    driver->Tap("PlayAgain");
    driver->Tap("PlayAgain");  // a second, quick tap while the meter takes the coins
    driver->Wait(2);
    EXPECT_EQ(TestRound::made, madeBefore + 1);
    const int owed = knickets::StoreSettingsController::Instance()
                         ? knickets::StoreSettingsController::Instance()->GetCoinsForScoreInGame(PLACE, 10)
                         : 1;
    EXPECT_EQ(Coins(), before + owed) << "paid once";
}

TEST_F(RoundJourney, NoPauseAfterTheRoundHasEnded) {
    EnterRound();
    Round().score = 3;
    // The five seconds ran out about 0.2 s ago, so the pause is asked for in the gap of some 1.3 s
    // before the panel comes. It is asked of the master controller directly, without going through
    // a button.
    driver->Wait(ROUND_SECONDS + 0.2f);  // time is up; the end panel is 1.5 s away
    Master().PauseGame(0);
    EXPECT_FALSE(Master().GamePaused());
    driver->Until("EndGamePanel", 3);
}

TEST_F(RoundJourney, TheFirstPlaysHowToComesBeforeTheCountdown) {
    // Set before Goto, because the round copies its pages when its place is built. SetUp empties
    // them again for the next test.
    TestRound::pages = {"candy-shop-1", "candy-shop-2"};
    const int finished = TestRound::tutorialsFinished;
    driver->Goto(knickets::EnumText(PLACE));
    driver->Until("GifPanel", 2);
    // Longer than the 3.3 s EnterRound allows for the countdown: had it started behind the
    // pictures, the round would be running by now.
    driver->Wait(4);
    EXPECT_FALSE(Round().IsGameRunning()) << "no play while the how-to shows";
    driver->Wait(0.5f);
    driver->Tap("Next");  // the second page
    driver->Wait(0.5f);
    EXPECT_TRUE(Shows("GifPanel"));
    // With two pages the first Next only turns the page; the how-to counts as finished after the
    // second.
    EXPECT_EQ(TestRound::tutorialsFinished, finished);
    driver->Tap("Next");
    driver->Wait(0.5f);
    EXPECT_EQ(TestRound::tutorialsFinished, finished + 1);
    EXPECT_FALSE(Master().GamePaused());
    driver->Wait(3.3f);
    EXPECT_TRUE(Round().IsGameRunning());
}

TEST_F(RoundJourney, TheHowToFromThePauseMenuLeavesTheGamePaused) {
    EnterRound();
    // Set on the living round and not in TestRound::pages: the round is already built, and it had
    // to start without a how-to for EnterRound to reach play.
    Round().tutorialMessages = {"candy-shop-1"};
    driver->Tap("UI_InGame_PauseButton");
    OpenedPause();
    driver->Tap("HowTo");
    driver->Until("GifPanel", 2);
    driver->Wait(0.5f);
    driver->Tap("Next");
    driver->Wait(0.5f);
    EXPECT_FALSE(Shows("GifPanel"));
    EXPECT_TRUE(Shows("PausePanel"));
    // Closing the how-to must not resume the game, since the menu that paused it is still there.
    // The back key then closes that menu.
    EXPECT_TRUE(Master().GamePaused()) << "the menu is still open";
    EXPECT_EQ(engine::Time::Scale(), 0);
    driver->Key("Escape");
    driver->Wait(0.5f);
    EXPECT_FALSE(Master().GamePaused());
}

TEST_F(RoundJourney, AHowToLeftByARestartCallsNoRoundThatIsGone) {
    TestRound::pages = {"candy-shop-1"};
    const int finished = TestRound::tutorialsFinished;
    driver->Goto(knickets::EnumText(PLACE));
    driver->Until("GifPanel", 2);
    // A pause asked for in the moment the pictures came: the menu lies under them. Its Restart, as the
    // button would.
    knickets::PanelManager::Instance()->ShowPanel<knickets::PausePanel>();
    OpenedPause();
    // Called directly because the pictures cover the menu and a tap would not reach its button.
    knickets::PanelManager::Instance()->GetPanel<knickets::PausePanel>()->Restart();
    driver->Wait(1.5f);
    driver->Until("GifPanel", 2);  // the new round's first play shows its how-to again
    driver->Wait(0.5f);
    driver->Tap("Next");
    driver->Wait(0.5f);
    // Two rounds opened a how-to but only the second one's was tapped through. A count of two
    // would mean that the first round had been called after the restart replaced it.
    EXPECT_EQ(TestRound::tutorialsFinished, finished + 1) << "only the round that is there carries on";
    driver->Wait(3.3f);
    EXPECT_TRUE(Round().IsGameRunning());
}

TEST_F(RoundJourney, ARoundEndsOnceHoweverItsGameEndsIt) {
    const int rounds = std::stoi(driver->Pref("total_rounds").value_or("0"));
    EnterRound();
    FinishRound(5);
    // The clock has already ended this round inside FinishRound, so this is a second end for the
    // same round, and total_rounds may still rise by one only.
    Round().DebugOnGameOver();  // a game that also ends by its own rule
    driver->Wait(0.5f);
    EXPECT_EQ(std::stoi(driver->Pref("total_rounds").value_or("0")), rounds + 1);
}

TEST_F(RoundJourney, TheEndCountsTheCoinsUpAndPlaysMusicByTheCoinScore) {
    EnterRound();
    // Stopped so that the round's own clock does not bring another end while the test calls the
    // ends itself.
    Round().StopGame();
    struct Case {
        int coinScore;
        const char* music;
    };
    // The values sit on both sides of the borders: 4 is the last try-again, 5 and 7 are the ends
    // of great, and 8 begins star. The score stays at 12, so only the coin score can change the
    // music.
    for (const Case c :
         {Case{4, "round-try-again"}, Case{5, "round-great"}, Case{7, "round-great"}, Case{8, "round-star"}}) {
        Master().CompleteGame(PLACE, c.coinScore, knickets::DEFAULT_CHARACTER, 12);
        const auto& clip = knickets::QFAudioManager::CurrentMusicSource().Clip();
        ASSERT_TRUE(clip);
        EXPECT_NE(clip->Name().find(c.music), std::string::npos) << c.coinScore << " coins: " << clip->Name();
    }
    auto* end = knickets::PanelManager::Instance()->GetPanel<knickets::EndGamePanel>();
    // Four coins over 2.2 s make a step of 0.55 s. The looks come at about 0.3 s, before the first
    // coin; at 0.85 s, after one; and at 2.45 s, when all four are in.
    end->ShowWithScore(12, 4);
    driver->Wait(0.3f);
    EXPECT_EQ(end->coinReward->coins, 0);
    driver->Wait(0.55f);  // each step is 2.2 s over the coin score
    EXPECT_EQ(end->coinReward->coins, 1);
    driver->Wait(1.6f);
    EXPECT_EQ(end->coinReward->coins, 4);
    const auto texts = driver->LookNow().texts;
    EXPECT_NE(std::ranges::find(texts, "12"), texts.end());
}

TEST_F(RoundJourney, AGreatMainStreetRoundGivesOneCollectorCoinHoweverOftenItsEndShows) {
    EnterRound();
    Round().StopGame();
    // The test round's own place is not the one wanted here, so the candy shop is put in as the
    // current game; the assert makes sure it counts as Main Street.
    Master().currentGame = Scenes::CandyShop;  // a Main Street shop
    ASSERT_EQ(knickets::StoreSettingsController::Instance()->GetStreetStoreIsOn(Scenes::CandyShop), Scenes::MainStreet);
    int gifts = 0;
    bool shown = false;
    // Looks once a frame, 240 times for 4 s, and counts only the change from hidden to shown:
    // hidden, shown, shown, hidden, shown makes two gifts. The last state is kept outside, so it
    // carries over from one call to the next.
    auto watch = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            driver->Wait(1 / 60.f);
            const bool now = Shows("GiftOpenPanel");
            gifts += now && !shown;
            shown = now;
        }
    };
    Master().CompleteGame(Scenes::CandyShop, 8, knickets::DEFAULT_CHARACTER, 80);
    watch(4);
    EXPECT_EQ(gifts, 1) << "a coin score above 7 on Main Street";
    auto* panels = knickets::PanelManager::Instance();
    // The gift is put away first, so that what lies under the pause menu is the end panel.
    panels->HidePanel<knickets::GiftOpenPanel>();
    driver->Wait(0.5f);
    // A screen over the end, closed again, brings the end back: not its gift.
    panels->ShowPanel<knickets::PausePanel>();
    driver->Wait(0.5f);
    // Closing the menu shows the end panel a second time, which is when a gift tied to its showing
    // would come again.
    panels->GetPanel<knickets::PausePanel>()->Resume();
    watch(4);
    EXPECT_TRUE(Shows("EndGamePanel"));
    EXPECT_EQ(gifts, 1);
}
