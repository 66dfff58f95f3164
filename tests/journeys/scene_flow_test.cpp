// Going from place to place through the master controller: what is refused, what is dropped while a
// load runs, when the curtain shows, and which places are remembered.
#include "round_fixture.hpp"

#include "engine/core/time.hpp"

using namespace round_test;
using knickets::Scenes;

TEST_F(RoundJourney, LoadsOfTheWrongKindAreIgnored) {
    struct Case {
        const char* what;
        void (knickets::MasterController::*load)(Scenes);
        Scenes value;
    };
    const Case cases[] = {
        {"a game that is the cafe", &knickets::MasterController::LoadGame, Scenes::Cafe},
        {"a game that is nothing", &knickets::MasterController::LoadGame, Scenes::None},
        {"a street that is a game", &knickets::MasterController::LoadStreet, Scenes::CandyShop},
        {"a cafe that is a street", &knickets::MasterController::LoadCafe, Scenes::MainStreet},
        {"a book that is the cafe", &knickets::MasterController::LoadMyCollection, Scenes::Cafe},
    };
    for (const Case& c : cases) {
        (Master().*c.load)(c.value);
        EXPECT_FALSE(Master().IsTransitioning()) << c.what;
    }
    EXPECT_EQ(Master().LastPlayedScene(), Scenes::MainStreet) << "nothing remembered";
}

TEST_F(RoundJourney, ALoadAskedForDuringAnotherIsDropped) {
    driver->Goto("MainStreet");
    driver->Wait(1);  // the curtain from the town has lifted
    const int madeBefore = TestRound::made;
    Master().LoadGame(PLACE);
    driver->Wait(1 / 60.f);
    EXPECT_TRUE(Shows("SceneTransitionPanel")) << "the curtain between a street and a game";
    Master().LoadGame(PLACE);  // a second tap on the shop
    Master().LoadStreet(Scenes::FoodStreet);
    driver->Wait(2);
    EXPECT_EQ(TestRound::made, madeBefore + 1) << "one round, not two";
    EXPECT_EQ(Master().CurrentScene(), knickets::SceneName(PLACE));
    EXPECT_FALSE(Shows("SceneTransitionPanel")) << "the round lifts the curtain";
    // The dropped street still moved the remembered places, as callers have come to expect.
    EXPECT_EQ(Master().LastPlayedStreet(), Scenes::FoodStreet);
    EXPECT_EQ(Master().LastPlayedGame(), PLACE);
}

TEST_F(RoundJourney, TheFirstLoadAfterStartingShowsNoCurtain) {
    // The start went straight to the town, from no place at all; the town made itself the place.
    EXPECT_EQ(Master().currentGame, Scenes::Pipwick);
    EXPECT_FALSE(Shows("SceneTransitionPanel"));
    EXPECT_EQ(Master().CurrentScene(), knickets::SceneName(Scenes::Pipwick));
}

TEST_F(RoundJourney, TheInterfaceLockKeepsOnlyItsExceptions) {
    engine::Object& a = engine::SceneManager::Active().CreateRoot("A");
    engine::Object& b = engine::SceneManager::Active().CreateRoot("B");
    EXPECT_FALSE(Master().IsUILocked(a));
    Master().LockUI(a);
    EXPECT_FALSE(Master().IsUILocked(a));
    EXPECT_TRUE(Master().IsUILocked(b));
    Master().LockUI(std::vector<engine::Object*>{});
    EXPECT_TRUE(Master().IsUILocked(a)) << "a new lock replaces the exceptions";
    Master().UnlockUI();
    EXPECT_FALSE(Master().IsUILocked(b));
}

TEST_F(RoundJourney, ADelayedPauseSaysSoAtOnceAndStopsTimeLater) {
    EnterRound();
    Master().PauseGame(0.5f);
    EXPECT_FALSE(Master().GamePaused());
    driver->Wait(1 / 60.f);
    EXPECT_TRUE(Master().GamePaused()) << "a frame later";
    EXPECT_EQ(engine::Time::Scale(), 1);
    driver->Wait(0.6f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    Master().PauseGame(0);  // already paused: nothing more
    Master().ResumeGame(0);
    EXPECT_FALSE(Master().GamePaused());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(RoundJourney, AReviewIsAskedForOnlyOnceAStreetHasBeenSetUp) {
    EXPECT_FALSE(Master().CanRequestReview()) << "a fresh start";
    Master().firstRunHub = false;
    EXPECT_TRUE(Master().CanRequestReview());
    Master().reviewRequestCount.SetValue(Master().maxReviewRequests);
    EXPECT_FALSE(Master().CanRequestReview());
}
