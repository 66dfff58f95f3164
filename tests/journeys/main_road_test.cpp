// A new player's whole first road, by touch alone: the terms, Pippa's welcome in the town, Main Street,
// a round in the candy shop, its end and its coins, the first blind box and its figures, the book; then
// the game closed and started again, with everything still there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "driver.hpp"
#include "round_steps.hpp"
#include "tutorial_follower.hpp"

namespace {

/// Taps a character's speech bubble until it has gone; how many lines it said.
int ListenToTheBubble(drive::Driver& driver) {
    constexpr int MOST_LINES = 12;
    int lines = 0;
    while (lines < MOST_LINES && driver.LookNow().HasPanel("SpeechBubblePanel")) {
        driver.Tap("SpeechBubblePanel");
        driver.Wait(1.5f);
        ++lines;
    }
    return lines;
}

/// Opens the blind box on screen and closes each figure it shows; the names of the figures.
std::vector<std::string> OpenTheBox(drive::Driver& driver) {
    constexpr int MOST_TAPS = 40;
    std::vector<std::string> figures;
    for (int tap = 0; tap < MOST_TAPS; ++tap) {
        const drive::Look look = driver.LookNow();
        if (look.HasPanel("KnicketDetailsPanel")) {
            const auto name = std::find(look.texts.begin(), look.texts.end(), "Your figure");
            if (name != look.texts.end() && std::next(name) != look.texts.end()) figures.push_back(*std::next(name));
            driver.Tap("Close");
        } else if (look.HasPanel("BlindBoxOpenPanel")) {
            driver.Tap("TapArea");
        } else {
            break;
        }
        driver.Wait(2.5f);
    }
    return figures;
}

/// The book's count of figures found, as "3/816"; empty when it shows none.
std::string BookCount(const drive::Look& look) {
    const auto count = std::find_if(look.texts.begin(), look.texts.end(), [](const std::string& t) {
        return t.find('/') != std::string::npos && t.find("/816") != std::string::npos;
    });
    return count == look.texts.end() ? "" : *count;
}

}  // namespace

TEST(MainRoad, FromTheTermsToTheFirstFiguresAndBackAfterARestart) {
    char pattern[] = "/tmp/knickets-road-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::vector<std::string> won;
    std::string coins;
    std::string bookCount;
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Continue", 10);
        driver.Wait(3);  // the terms hold their button back a moment
        driver.Tap("Continue");
        driver.Until("Pipwick", 10);
        driver.Wait(1);
        EXPECT_GE(ListenToTheBubble(driver), 2) << "Pippa welcomes the child to the town";
        driver.Wait(3);  // the town pans to Main Street's marker

        driver.Tap("MainStreet");
        driver.Until("Knickets_MainStreet", 10);
        driver.Wait(1);
        EXPECT_GE(ListenToTheBubble(driver), 1) << "Pippa shows the candy shop";
        driver.Wait(3);

        driver.Tap("CandyShop");
        driver.Until("Knickets_CandyShop", 10);
        const drive::RoundResult round = driver.Play(drive::PlayStyle::Good);
        EXPECT_GT(round.score, 0);
        driver.Until("EndGamePanel", 5);
        driver.Wait(5);                    // the coins count up
        drive::TakeRoundPresents(driver);  // a high score on Main Street also wins a collector coin, wrapped
        driver.Tap("BackToTown");
        driver.Until("Knickets_MainStreet", 15);
        driver.Wait(2);
        EXPECT_GE(ListenToTheBubble(driver), 1) << "Pippa hands over the first reward";
        driver.Wait(3);
        won = OpenTheBox(driver);
        EXPECT_EQ(won.size(), 3u) << "the first reward is three figures";
        ASSERT_TRUE(tutorial_follower::FollowToTheEnd(driver)) << "then the rest of the tutorial, as Pippa asks";

        driver.Tap("BookButton");
        driver.Until("Knickets_MyCollection", 10);
        driver.Wait(2);
        const drive::Look book = driver.LookNow();
        bookCount = BookCount(book);
        EXPECT_GE(std::stoi(bookCount.substr(0, bookCount.find('/'))), 3) << "the book counts the figures won";
        coins = driver.Pref("total_coins").value_or("");
        EXPECT_FALSE(coins.empty());
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    {
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        driver.Until("Pipwick", 10);
        driver.Wait(2);
        EXPECT_FALSE(driver.LookNow().HasText("Hello! I'm Pippa. Welcome to Pipwick!")) << "no welcome again";
        EXPECT_TRUE(driver.LookNow().HasPanel("IAPPanel")) << "but the starter pack's offer, in the store";
        driver.Tap("Close");
        driver.Wait(1);
        driver.Tap("BookButton");
        driver.Until("Knickets_MyCollection", 10);
        driver.Wait(2);
        EXPECT_EQ(BookCount(driver.LookNow()), bookCount) << "the figures are still in the book";
        EXPECT_EQ(driver.Pref("total_coins").value_or(""), coins) << "and the coins in the meter";
        EXPECT_EQ(driver.Faults(), 0);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
}

TEST(MainRoad, ACandyRoundPausesRestartsAndQuitsByTouch) {
    drive::Launch launch;
    launch.skipTutorial = true;
    drive::Driver driver(launch);
    driver.Start();
    driver.Until("Pipwick", 10);
    driver.Tap("MainStreet");
    driver.Until("Knickets_MainStreet", 10);
    driver.Wait(2);
    driver.Tap("CandyShop");
    driver.Until("Knickets_CandyShop", 10);
    ListenToTheBubble(driver);  // the first play's how-to
    driver.Wait(5);             // the countdown, then a moment of play

    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(1);
    ASSERT_TRUE(driver.LookNow().HasPanel("PausePanel"));
    const std::string timeShown = driver.LookNow().texts.front();
    driver.Wait(3);
    EXPECT_EQ(driver.LookNow().texts.front(), timeShown) << "nothing moves while paused";
    driver.Tap("UI_PauseGame_ButtonPlay");
    driver.Wait(1);
    EXPECT_FALSE(driver.LookNow().HasPanel("PausePanel")) << "the play button resumes";

    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(1);
    driver.Tap("Restart");
    driver.Wait(2);
    ListenToTheBubble(driver);  // no round was finished yet, so the how-to comes again
    driver.Wait(4);
    const drive::Look restarted = driver.LookNow();
    EXPECT_EQ(restarted.scene, "Knickets_CandyShop");
    EXPECT_FALSE(restarted.HasPanel("PausePanel")) << "a fresh round, not a paused one";

    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(1);
    driver.Tap("Quit");
    driver.Until("Knickets_MainStreet", 10);
    driver.Wait(2);
    EXPECT_TRUE(driver.LookNow().HasPanel("HUDPanel")) << "back in the street, with its buttons";
    EXPECT_EQ(driver.Faults(), 0);
    driver.Quit();
}
