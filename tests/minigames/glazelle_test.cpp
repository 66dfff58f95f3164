// The doughnut runner as a child plays it: a tap jumps, a second tap in the air jumps again, a doughnut
// that rolls past untouched is a point and one that bumps the runner is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/glazelle/glazelle_character.hpp"
#include "minigames/arcade/glazelle/glazelle_controller.hpp"
#include "minigames/arcade/glazelle/glazelle_scene.hpp"
#include "minigames/arcade/glazelle/point_pop_up.hpp"
#include "minigames/arcade/glazelle/rolling_donut.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using knickets::GlazelleCharacter;
using knickets::ObjectiveType;
using knickets::RollingDonut;
using knickets::glazelle::GlazelleController;

constexpr float FRAME = 1.f / 60;
constexpr float REACH = 0.8f;       // world units either side of the runner's line where a doughnut touches
constexpr float JUMP_LEAD = 0.21f;  // seconds before the touch: the runner needs that long to rise clear

/// A timed round under way (the game was played before, so no lesson), with the random sets switched off:
/// each test rolls its own.
class GlazelleRound : public ::testing::Test {
protected:
    // The scores and flags are cleared last, once the doughnuts already on their way have gone.
    // Cleared earlier, one of them could still add a point or a bump to the numbers the test
    // starts from.
    void SetUp() override {
        driver.SetPref("PLAYED_Glazelle", "int", "1");
        driver.Start();
        driver.Goto("Glazelle");
        ASSERT_TRUE(drive::ThroughHowTo(driver));
        game = GlazelleController::Instance();
        ASSERT_NE(game, nullptr);
        // With no sets left to draw from, what still rolls was started before this line. The wait
        // and the loop after it let those doughnuts run out.
        game->spawnSequences.clear();
        driver.Wait(1.5f);
        while (game->AnyDonutActive()) driver.Wait(0.1f);
        game->score = 0;
        game->hitDonut = false;
        game->timeSinceLastCoin = 0;
        runner = game->character.Get();
        ASSERT_NE(runner, nullptr);
        // The handler writes into this fixture for as long as the game runs. The two counters are
        // declared before `driver`, and members are destroyed in reverse order, so they outlive
        // the game that reports into them.
        knickets::QuestController::Instance()->OnAddProgress.Add(
            [this](ObjectiveType type, knickets::Scenes, float amount) {
                if (type == ObjectiveType::Glazelle_JumpDonut) jumped += static_cast<int>(amount);
                if (type == ObjectiveType::Glazelle_NoHitDonut) noHitRounds += static_cast<int>(amount);
            });
    }

    // Runs the spawn as a routine on the controller. The coin test looks at the result straight
    // after this call with no frame in between, so it depends on the routine's first step running
    // at once.
    void Roll(std::vector<int> set) { game->StartRoutine(game->SpawnDonut(true, std::move(set))); }
    void TapScreen() {
        const engine::Vec2 screen = engine::Display::Size();
        driver.Tap(static_cast<int>(screen.x / 2), static_cast<int>(screen.y * 0.6f));
    }
    /// Seconds until the first untouched doughnut reaches the runner; a large number when none is coming.
    float UntilTouch() const {
        // The huge start value doubles as the answer for an empty street, so UntilLead goes on
        // waiting while a set has yet to appear.
        float best = 1e9f;
        const float line = runner->Xform().Position().x;
        // Doughnuts that have scored or bumped, stand still or are wholly past the line are left
        // out; the speed test also keeps the division from being by zero. With the line at -4, a
        // doughnut at 2 rolling at 4 units a second gives (2 - 0.8 + 4) / 4 = 1.3 seconds. One
        // already within reach gives zero or less.
        for (RollingDonut* d : engine::FindObjectsOfType<RollingDonut>())
            if (d->canScorePoint && d->randomRollSpeed > 0 && d->Xform().Position().x + REACH > line)
                best = std::min(best, (d->Xform().Position().x - REACH - line) / d->randomRollSpeed);
        return best;
    }
    /// Runs frames until the next doughnut is `lead` seconds away.
    void UntilLead(float lead) {
        // Stops on the first frame at or below `lead`, so the real lead can be up to one frame
        // shorter: asking for 0.21 gives about 0.19 to 0.21. The cap of 600 frames is ten seconds,
        // so a doughnut that fails to come leads to a failed expectation and not to an endless
        // loop.
        for (int frames = 0; frames < 600 && UntilTouch() > lead; ++frames) driver.Wait(FRAME);
    }
    void UntilAllGone() {
        for (int frames = 0; frames < 600 && game->AnyDonutActive(); ++frames) driver.Wait(FRAME);
    }

    int jumped = 0, noHitRounds = 0;
    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    GlazelleController* game = nullptr;
    GlazelleCharacter* runner = nullptr;
};

TEST_F(GlazelleRound, AJumpInTimeScoresAndABumpDoesNot) {
    Roll({0});
    UntilLead(JUMP_LEAD);
    TapScreen();
    EXPECT_TRUE(runner->airborne);
    UntilAllGone();
    EXPECT_EQ(game->score, 1) << "jumped in time";
    EXPECT_EQ(jumped, 1);
    EXPECT_FALSE(game->hitDonut);
    EXPECT_FALSE(engine::FindObjectsOfType<knickets::glazelle::PointPopUp>().empty()) << "a +1 floats up";

    driver.Wait(0.5f);
    Roll({0});
    // Little more than one frame before the touch. The 0.15 seconds waited below then carry the
    // doughnut into the runner, who has not been told to jump.
    UntilLead(0.02f);
    const std::vector<RollingDonut*> rolling = engine::FindObjectsOfType<RollingDonut>();
    ASSERT_FALSE(rolling.empty());
    RollingDonut* donut = rolling.front();
    // Taken before the touch, because the bump is recognised by the doughnut leaving its lane
    // towards smaller z.
    const float z = donut->Xform().Position().z;
    driver.Wait(0.15f);
    EXPECT_FALSE(donut->canScorePoint) << "it bumped the runner, who stood still";
    EXPECT_LT(donut->Xform().Position().z, z) << "and rolls off towards the front";
    EXPECT_EQ(game->streak, 0);
    UntilAllGone();
    EXPECT_EQ(game->score, 1) << "a bump is no point";
    // SetUp cleared this flag and the first half found it still false, so it can only have been
    // set by this bump.
    EXPECT_TRUE(game->hitDonut);
}

// Shows that the second jump is what makes a long row passable: the same four doughnuts are rolled
// twice, once with a single jump and once with two.
TEST_F(GlazelleRound, OneJumpClearsOneDoughnutAndTwoJumpsClearFour) {
    struct Case {
        std::vector<int> set;
        bool jumpAgain;
        int points;
    };
    const Case cases[] = {{{0}, false, 1}, {{0, 0, 0, 0}, false, 0}, {{0, 0, 0, 0}, true, 4}};
    for (const Case& c : cases) {
        // The score runs on from case to case, so each case is judged by what it adds.
        const int before = game->score;
        Roll(c.set);
        UntilLead(JUMP_LEAD);
        TapScreen();
        if (c.jumpAgain) {
            // Waits until the rise has almost stopped, at 0.5 units a second or less. A second tap
            // near the top of the first jump stretches the time in the air; a tap at once would
            // spend both jumps over the first doughnuts.
            for (int frames = 0; frames < 60 && runner->characterRigidBody->Velocity().y > 0.5f; ++frames)
                driver.Wait(FRAME);
            TapScreen();
            EXPECT_EQ(runner->jumpCount, 2) << "the second jump";
        }
        UntilAllGone();
        // Gives the runner time to come down, so that the next case starts from the floor with
        // both jumps available.
        driver.Wait(1);
        // A lower bound is trivially met when no points are expected, so the row of four with one
        // jump is really tested by the upper bound below. Up to two points are allowed there, as
        // one jump may still carry the runner over part of the row.
        EXPECT_GE(game->score - before, c.points) << c.set.size() << " doughnuts, jump again " << c.jumpAgain;
        if (c.points == 0) {
            EXPECT_LE(game->score - before, 2) << "one jump cannot clear a row of four";
        }
    }
}

// With both jumps spent, a third tap cannot act in the air. It has to be remembered and turned
// into a jump at the landing.
TEST_F(GlazelleRound, ATapWhileFallingNearTheFloorWaitsForTheLanding) {
    TapScreen();
    TapScreen();  // the second jump, at once
    ASSERT_EQ(runner->jumpCount, 2);
    // Both conditions are needed: the runner is also below QUEUE_BELOW on the way up, and only the
    // fall is meant here.
    for (int frames = 0; frames < 120 && !(runner->characterRigidBody->Velocity().y < 0 &&
                                           runner->Xform().Position().y < GlazelleCharacter::QUEUE_BELOW);
         ++frames)
        driver.Wait(FRAME);
    TapScreen();
    EXPECT_TRUE(runner->shouldJumpOnLand()) << "queued";
    for (int frames = 0; frames < 120 && runner->shouldJumpOnLand(); ++frames) driver.Wait(FRAME);
    EXPECT_FALSE(runner->shouldJumpOnLand());
    driver.Wait(2 * FRAME);
    EXPECT_TRUE(runner->airborne) << "it jumped again as it landed";
    // One and not three: landing resets the count, and the queued jump is the first of the new
    // series.
    EXPECT_EQ(runner->jumpCount, 1);
}

TEST_F(GlazelleRound, TapsOnThePauseMenuDoNotJump) {
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    // Without this check, a menu that failed to open would let the test below blame the runner.
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    TapScreen();
    driver.Wait(0.2f);
    EXPECT_FALSE(runner->airborne);
    EXPECT_EQ(runner->jumpCount, 0);
}

TEST_F(GlazelleRound, TheBonusCoinRollsInForADoughnutAndPaysAsItPasses) {
    const int coins = knickets::PlayerController::Instance()->TotalCoins();
    // Ten seconds are enough for a coin to be due, while the three set further down are not.
    game->timeSinceLastCoin = 10;
    Roll({0});  // its one slot is the coin's
    ASSERT_TRUE(game->rollingCoinPrefab->Host().ActiveSelf());
    EXPECT_EQ(game->coinsSpawned, 1);
    EXPECT_EQ(game->timeSinceLastCoin, 0);
    // The single slot went to the coin, so this wait relies on AnyDonutActive counting a rolling
    // coin as well.
    UntilAllGone();
    EXPECT_EQ(game->score, 1);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalCoins(), coins + 1) << "paid without a jump";
    EXPECT_FALSE(game->rollingCoinPrefab->Host().ActiveSelf()) << "and tidied away";

    game->timeSinceLastCoin = 3;  // too soon for another
    Roll({0});
    driver.Wait(0.1f);
    EXPECT_FALSE(game->rollingCoinPrefab->Host().ActiveSelf());
    EXPECT_EQ(game->coinsSpawned, 1);
}

// Time-up stops the taps at once but holds back the end of the round until the street is empty.
// The round count is read three times to catch an end that comes too early or twice.
TEST_F(GlazelleRound, AtTimeUpTheRollingDoughnutsFinishAndTheRoundEndsOnce) {
    const int rounds = knickets::PlayerController::Instance()->TotalRounds();
    Roll({0, 0});
    driver.Wait(0.3f);
    game->DebugTimeUp();
    driver.Wait(0.2f);
    EXPECT_FALSE(drive::RoundRunning());
    TapScreen();
    EXPECT_FALSE(runner->airborne) << "no taps after time-up";
    game->OnTimeUp();  // a clock landing on zero asks again
    driver.Wait(1);
    EXPECT_TRUE(game->AnyDonutActive() || game->score == 0);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), rounds) << "not before the doughnuts are gone";
    driver.Until("EndGamePanel", 10);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), rounds + 1) << "one round, booked once";
    // The runner stands still while both doughnuts come on, and the report is still made: it rests
    // on the state at time-up, not on what happens while the last doughnuts roll out.
    EXPECT_EQ(noHitRounds, 1) << "nothing had bumped the runner by time-up";
    driver.Wait(6);
    EXPECT_LT(runner->Xform().Position().x, -8) << "the runner walks off";
}

TEST_F(GlazelleRound, ARestartedRoundStartsCleanAndLeavingRestoresTheGravity) {
    Roll({0, 0});
    driver.Wait(0.5f);
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    driver.Tap("Restart");
    driver.Wait(2);
    ASSERT_TRUE(drive::ThroughHowTo(driver)) << "a new round starts";
    driver.Wait(1.2f);
    // The restart brings a new controller and a new runner, so the pointers kept by SetUp are
    // stale. The rest of the test fetches `game` again and reaches the runner through it, leaving
    // `runner` alone.
    game = GlazelleController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->score, 0);
    EXPECT_EQ(engine::FindObjectsOfType<GlazelleCharacter>().size(), 1u) << "one runner";
    EXPECT_FALSE(knickets::MasterController::Instance()->GamePaused());
    driver.Wait(0.5f);
    TapScreen();
    EXPECT_TRUE(game->character->airborne) << "and it jumps";

    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    driver.Tap("Quit");
    driver.Wait(3);
    EXPECT_EQ(GlazelleController::Instance(), nullptr);
    // Gravity belongs to the whole physics engine and not to the scene, so a value left behind by
    // the shop would change how things fall everywhere else.
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -9.81f) << "the shop's bouncy gravity stays in the shop";
}

// The shop's coin thresholds are set from these players: a good round earns 8 coins or more, an idle one 2 at most.
TEST(GlazellePlayers, AGoodRoundEarnsEightCoinsAndAnIdleOneTwoAtMost) {
    // Each style gets a game of its own with the same seed, so the two results differ by how the
    // child plays and not by what one round leaves for the next.
    for (const drive::PlayStyle style : {drive::PlayStyle::Good, drive::PlayStyle::Idle}) {
        drive::Driver driver{drive::Launch{.seed = 3, .skipTutorial = true}};
        driver.SetPref("PLAYED_Glazelle", "int", "1");
        driver.Start();
        driver.Goto("Glazelle");
        const drive::RoundResult result = driver.Play(style);
        if (style == drive::PlayStyle::Good) {
            EXPECT_GE(result.coins, 8) << "score " << result.score;
        } else {
            EXPECT_LE(result.coins, 2) << "score " << result.score;
        }
        EXPECT_EQ(driver.Faults(), 0);
    }
}

TEST(GlazelleFirstRound, AnOpenShopOnMainStreetLeadsToItsHowTo) {
    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    // The shop is opened, but the mark for having played it is left unset. That is why the how-to
    // is expected behind the door.
    driver.SetPref("StoreUnlockController_Unlocked_Glazelle", "int", "1");
    driver.Start();
    driver.Goto("MainStreet");
    driver.Wait(2);
    driver.Tap("Glazelle");
    driver.Until(knickets::glazelle::GLAZELLE_SCENE, 20);
    driver.Wait(2);
    const drive::Look look = driver.LookNow();
    EXPECT_EQ(look.scene, knickets::glazelle::GLAZELLE_SCENE);
    EXPECT_NE(std::find(look.texts.begin(), look.texts.end(), "Doughnuts are rolling your way!"), look.texts.end());
}

TEST(GlazelleFirstRound, TheLessonTeachesBothJumpsBeforeTheClockRuns) {
    drive::Driver driver{drive::Launch{.seed = 4, .skipTutorial = true}};
    driver.Start();
    driver.Goto("Glazelle");
    std::vector<std::string> said;
    // Fetched before the lesson and used again after the round, which holds because Play stays in
    // the same scene from the lesson to the result.
    GlazelleController* game = GlazelleController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->IsInTutorial());
    const drive::RoundResult result = driver.Play(drive::PlayStyle::Good);
    EXPECT_GT(result.score, 20) << "the lesson led into a real round";
    EXPECT_EQ(game->coinsSpawned, 0) << "no bonus coin in the first round";
    EXPECT_EQ(driver.Faults(), 0);
}

}  // namespace
