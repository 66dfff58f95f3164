// The pie throw as a child plays it: a tap scores by the colour of the pie's ring, a missed pie splats.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/cookaroo/cookaroo_controller.hpp"
#include "minigames/arcade/cookaroo/cookaroo_knicket.hpp"
#include "minigames/arcade/cookaroo/cookaroo_scene.hpp"
#include "minigames/arcade/cookaroo/cookaroo_score.hpp"
#include "minigames/arcade/cookaroo/pie_splat.hpp"
#include "minigames/arcade/cookaroo/thrown_pie.hpp"
#include "round_steps.hpp"

namespace {

using namespace knickets::cookaroo;

TEST(PieTiming, BandsMeetOnTheirEdgesAsTheRingShows) {
    struct Case {
        float v;
        int points;
    };
    // An edge between two bands belongs to the better one: 0.25 and 0.75 give 2, 0.4 and 0.6 give
    // 3. The ends 0 and 1 still give 1, and anything outside them gives 0.
    const Case cases[] = {{-1, 0},   {-0.01f, 0}, {0, 1},     {0.24f, 1}, {0.25f, 2}, {0.39f, 2}, {0.4f, 3},
                          {0.5f, 3}, {0.6f, 3},   {0.61f, 2}, {0.75f, 2}, {0.76f, 1}, {1, 1},     {1.01f, 0}};
    for (const Case& c : cases) EXPECT_EQ(PointsForTiming(c.v), c.points) << "timing " << c.v;
}

/// A round of the pie throw under way, with the cooks told to hold their pies until the test throws.
class CookarooRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Start();
        driver.Goto("Cookaroo");
        ASSERT_TRUE(drive::ThroughHowTo(driver)) << "the round starts";
        game = CookarooController::Instance();
        ASSERT_NE(game, nullptr);
        driver.Wait(0.1f);
        // Held twice: first so that no new pie starts while those already in the air finish, then
        // again because the frames spent waiting have run with the timer in play.
        Hold();
        while (game->AnyPieInFlight()) driver.Wait(0.1f);
        Hold();
    }
    void Hold() { game->timeToNextThrow = 1000; }

    /// Throws pie `i` from the first cook who can, and waits until it leaves the hand.
    ThrownPie& Throw(size_t i = 0) {
        // An index past the pool throws instead of reading beyond it. Each cook is made ready by
        // setting the time since the last throw to its minimum, and the first active one whose
        // ThrowPie accepts the pie ends the search.
        ThrownPie& pie = *game->thrownPies.at(i);
        for (const auto& place : game->spawnPoints) {
            place->timeSinceThrow = place->minThrowTime;
            if (place->Host().ActiveInHierarchy() && place->ThrowPie(pie)) break;
        }
        pie.canBeThrown = false;
        // The pie is not shown the moment a throw is accepted, so this waits for it to appear, for
        // one second at most.
        for (int frames = 0; frames < 60 && !pie.Host().ActiveSelf(); ++frames) driver.Wait(1.f / 60);
        return pie;
    }
    /// Runs frames until the pie's timing value reaches `v`; false when it never does.
    bool UntilTiming(const ThrownPie& pie, float v) {
        // The value is read once a frame, so the pie may be slightly past `v` on return. Callers
        // therefore aim well inside a band. A pie that leaves the field first, or takes over ten
        // seconds, gives false.
        for (int frames = 0; frames < 600 && pie.Host().ActiveSelf(); ++frames) {
            if (game->pieDistance[pie.index] >= v) return true;
            driver.Wait(1.f / 60);
        }
        return false;
    }
    void TapOn(const ThrownPie& pie) {
        int x = 0, y = 0;
        // The place on the screen is worked out right before the tap, because the pie keeps
        // moving.
        ASSERT_TRUE(drive::OnScreen(pie.Host().transform.Position(), x, y));
        driver.Tap(x, y);
    }

    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    CookarooController* game = nullptr;
};

TEST_F(CookarooRound, ATapScoresByTheRingsColour) {
    struct Case {
        float tapAt;
        int points;
    };
    // The three timings fall in the bands 0 to 0.25, 0.25 to 0.4 and 0.4 to 0.6, each far enough
    // from the next edge that a frame's delay does not change the points.
    for (const Case& c : {Case{0.05f, 1}, Case{0.3f, 2}, Case{0.48f, 3}}) {
        // The score carries over from pie to pie, so each tap is judged by what it adds.
        const int before = game->score;
        ThrownPie& pie = Throw();
        ASSERT_TRUE(UntilTiming(pie, c.tapAt));
        TapOn(pie);
        EXPECT_EQ(game->score - before, c.points) << "tapped at " << c.tapAt;
        EXPECT_FALSE(pie.Host().ActiveSelf()) << "a tapped pie is gone";
        EXPECT_FALSE(engine::FindObjectsOfType<CookarooScore>().empty()) << "its points float up";
        // Time has passed during the flight, so the cooks are held again before the next throw.
        Hold();
    }
    // A one-point tap was among the three, which rules out both colour objectives, yet even that
    // tap does not count as a miss.
    EXPECT_FALSE(game->onlyGreen);
    EXPECT_FALSE(game->onlyGreenOrYellow);
    EXPECT_FALSE(game->hasMissed);
}

TEST_F(CookarooRound, APieWithoutARingCannotBeTapped) {
    ThrownPie& pie = Throw();
    driver.Wait(0.1f);
    // A negative timing lies before the first band. Checking it here makes sure that the tap
    // really comes too early to score.
    ASSERT_LT(game->pieDistance[pie.index], 0) << "still far away";
    TapOn(pie);
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(pie.Host().ActiveSelf()) << "it flies on";
}

TEST_F(CookarooRound, TapsOnThePauseMenuDoNotHitPies) {
    ThrownPie& pie = Throw();
    // At 0.45 a tap would be worth 3, so the zero below comes from the pause and not from bad
    // timing.
    ASSERT_TRUE(UntilTiming(pie, 0.45f));
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    TapOn(pie);
    EXPECT_EQ(game->score, 0) << "the game is paused";
    EXPECT_TRUE(pie.Host().ActiveSelf());
}

TEST_F(CookarooRound, AMissedPieSplatsOnTheScreenAndFades) {
    ThrownPie& pie = Throw();
    // Nobody taps, so the loop ends when the pie leaves the field by itself.
    for (int frames = 0; frames < 600 && pie.Host().ActiveSelf(); ++frames) driver.Wait(1.f / 60);
    EXPECT_FALSE(pie.Host().ActiveSelf());
    EXPECT_TRUE(game->hasMissed);
    EXPECT_EQ(game->pieSplatCount, 1);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(engine::FindObjectsOfType<PieSplat>().size(), 1u) << "a splat on the screen";
    driver.Wait(4);
    EXPECT_TRUE(engine::FindObjectsOfType<PieSplat>().empty()) << "and gone again";
}

TEST_F(CookarooRound, AtTimeUpThePiesInTheAirFinishBeforeTheRoundEndsOnce) {
    const int roundsBefore = knickets::PlayerController::Instance()->TotalRounds();
    // The pie has left the hand before time-up is called, which is the case where the round has to
    // wait.
    ThrownPie& pie = Throw();
    game->DebugTimeUp();
    driver.Wait(0.2f);
    EXPECT_TRUE(drive::RoundRunning()) << "the pie in the air may still be tapped";
    ASSERT_TRUE(UntilTiming(pie, 0.45f));
    TapOn(pie);
    EXPECT_EQ(game->score, 3);
    game->OnTimeUp();  // a second call, as a clock landing on exactly zero makes
    driver.Wait(0.2f);
    // With the last pie tapped nothing is left in the air, and now the round may stop.
    EXPECT_FALSE(drive::RoundRunning());
    driver.Wait(2);
    for (const auto& place : game->spawnPoints) EXPECT_FALSE(place->Host().ActiveSelf()) << "the cooks leave";
    // The difference of one covers both calls to OnTimeUp: a round booked by each would give two.
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), roundsBefore + 1) << "one round, booked once";
}

}  // namespace
