// The bone toss as a child plays it: a touch tosses a bone along the one line, the teddy catches it
// when it is there, and each catch makes the platform glide a little quicker.
#include <gtest/gtest.h>

#include <vector>

#include "driver.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/bone_toss/bone.hpp"
#include "minigames/arcade/bone_toss/bone_toss_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using knickets::ObjectiveType;
using knickets::bone_toss::Bone;
using knickets::bone_toss::BoneTossController;

/// A round under way with the platform held still, so each test puts the teddy where it wants it.
class BoneTossRound : public ::testing::Test {
protected:
    // The order matters: the preference is written before the launch so that the game can find it
    // there from the start, and the controller is fetched only once the how-to is behind and the
    // round is running.
    void SetUp() override {
        driver.SetPref("PLAYED_BoneToss", "int", "1");
        driver.Start();
        driver.Goto("BoneToss");
        ASSERT_TRUE(drive::ThroughHowTo(driver));
        game = BoneTossController::Instance();
        ASSERT_NE(game, nullptr);
        // The listener adds up what the two run objectives report, each on its own, from here to
        // the end of the test. It writes into this fixture, so the fixture's counters must be
        // alive for as long as the game may report.
        knickets::QuestController::Instance()->OnAddProgress.Add([this](ObjectiveType type, knickets::Scenes, float n) {
            if (type == ObjectiveType::BoneToss_NoMisses) inARow += static_cast<int>(n);
            if (type == ObjectiveType::BoneToss_NoMissesCumulative) inARowEver += static_cast<int>(n);
        });
        Hold(0);
    }
    void Hold(float x) {
        // The glide is a tween that would go on moving the platform, so it is stopped before the
        // new place is written. Only x changes; height and depth stay as the scene has them.
        if (game->platformMove) game->platformMove->Kill(false);
        engine::Vec3 at = game->platform->transform.Position();
        at.x = x;
        game->platform->transform.SetPosition(at);
        // A few frames pass with the platform in its new place before the caller tosses at it.
        driver.Wait(0.1f);
    }
    void Touch() {
        const engine::Vec2 screen = engine::Display::Size();
        driver.Tap(static_cast<int>(screen.x / 2), static_cast<int>(screen.y * 0.7f));
    }
    /// Tosses with the teddy at `x` and waits for the bone to land.
    void TossAt(float x) {
        // The wait ends as soon as no bone is in flight, and gives up after 300 frames, which is
        // five seconds. The assertion then leaves only this helper, and the test itself runs on
        // with the failure recorded.
        Hold(x);
        Touch();
        for (int frames = 0; frames < 300 && !game->activeBones.empty(); ++frames) driver.Wait(1.f / 60);
        ASSERT_TRUE(game->activeBones.empty()) << "every toss lands";
    }

    // Declared before the driver, so destroyed after it: the listener can still write here while
    // the game closes.
    int inARow = 0, inARowEver = 0;
    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    BoneTossController* game = nullptr;
};

TEST_F(BoneTossRound, TheTeddyOnTheLineCatchesAndTheGlideQuickens) {
    // One catch takes the glide time to 3.9. The miss further down must leave it there, so only
    // catches quicken the platform.
    TossAt(0);
    EXPECT_EQ(game->score, 10);
    EXPECT_TRUE(game->successfulThrow);
    EXPECT_FLOAT_EQ(game->platformMoveTime, 3.9f);
    EXPECT_TRUE(game->particleEffect->ActiveSelf()) << "a burst of joy";
    driver.Wait(1.2f);
    EXPECT_FALSE(game->particleEffect->ActiveSelf());
    EXPECT_TRUE(engine::FindObjectsOfType<Bone>().empty()) << "a caught bone is gone";

    TossAt(2.8f);
    EXPECT_EQ(game->score, 10) << "the teddy was away at the end of the rail";
    EXPECT_FALSE(game->successfulThrow);
    EXPECT_EQ(engine::FindObjectsOfType<Bone>().size(), 1u) << "a missed bone stays on the lawn";
    EXPECT_FLOAT_EQ(game->platformMoveTime, 3.9f);
}

TEST_F(BoneTossRound, ThreeCatchesInARowCountTwiceForEachRunObjective) {
    // Traced: the first catch reports 0, the second 1, the third 1, the miss nothing, and the last
    // catch starts a new run with 0. That makes 2, while the score counts all four catches at 10
    // each.
    for (float x : {0.f, 0.f, 0.f, 2.8f, 0.f}) TossAt(x);
    EXPECT_EQ(game->score, 40);
    EXPECT_EQ(inARow, 2) << "the first catch of a run adds nothing, nor the catch after a miss";
    EXPECT_EQ(inARowEver, 2);
}

TEST_F(BoneTossRound, OneBoneFliesAtATimeAndAHeldFingerTossesAgain) {
    // With the teddy away every bone misses and stays on the lawn, so the bones lying there count
    // the tosses made.
    Hold(2.8f);
    Touch();
    Touch();
    EXPECT_EQ(game->activeBones.size(), 1u) << "a touch while one flies is not remembered";
    for (int frames = 0; frames < 300 && !game->activeBones.empty(); ++frames) driver.Wait(1.f / 60);
    EXPECT_EQ(engine::FindObjectsOfType<Bone>().size(), 1u);

    const engine::Vec2 screen = engine::Display::Size();
    driver.Down(0, static_cast<int>(screen.x / 2), static_cast<int>(screen.y * 0.7f));
    driver.Wait(4);
    driver.Up(0, static_cast<int>(screen.x / 2), static_cast<int>(screen.y * 0.7f));
    // The count takes in the bone left from the two touches above, so the held finger has to add
    // two or more.
    EXPECT_GE(engine::FindObjectsOfType<Bone>().size(), 3u) << "held down, a new bone follows each landing";
}

TEST_F(BoneTossRound, ABoneOnTheLawnCannotEndALaterToss) {
    TossAt(2.8f);
    // The one toss so far has missed, so the front of the list is the bone lying on the lawn.
    Bone* old = engine::FindObjectsOfType<Bone>().front();
    Hold(0);
    Touch();
    ASSERT_EQ(game->activeBones.size(), 1u);
    // The old bone is nudged on the lawn, and then bumps into the teddy.
    engine::Collision floor;
    floor.collider = *engine::FindObjectOfType<engine::BoxCollider>();
    // The collisions are handed straight to the old bone's handler, so the test needs no physics
    // to bring them about.
    old->OnCollisionEnter(floor);
    engine::Collision teddy;
    for (engine::BoxCollider* box : engine::FindObjectsOfType<engine::BoxCollider>())
        if (box->Host().tag == knickets::bone_toss::CATCHER_TAG) teddy.collider = *box;
    old->OnCollisionEnter(teddy);
    EXPECT_EQ(game->activeBones.size(), 1u) << "the new toss is still in the air";
    EXPECT_EQ(game->score, 0);
    for (int frames = 0; frames < 300 && !game->activeBones.empty(); ++frames) driver.Wait(1.f / 60);
    // Exactly 10 shows that only the new bone scored: a point for the old one's bump would have
    // made it 20.
    EXPECT_EQ(game->score, 10) << "and is caught";
}

TEST_F(BoneTossRound, TouchesOnThePauseMenuTossNothing) {
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    EXPECT_TRUE(game->activeBones.empty()) << "the pause button tosses nothing";
    // Counted as well as the bones in flight, because a bone that was tossed and had already
    // landed would show only in this total.
    const size_t bones = engine::FindObjectsOfType<Bone>().size();
    Touch();
    driver.Wait(0.2f);
    EXPECT_TRUE(game->activeBones.empty());
    EXPECT_EQ(engine::FindObjectsOfType<Bone>().size(), bones);
}

TEST_F(BoneTossRound, AtTimeUpTheTeddyDancesAndTheRoundEndsOnce) {
    const int rounds = knickets::PlayerController::Instance()->TotalRounds();
    TossAt(0);
    // The fixture stopped the glide, so it is started again here to give the round's end a moving
    // platform to stop.
    game->SetupTweens();
    game->DebugTimeUp();
    driver.Wait(0.2f);
    EXPECT_FALSE(drive::RoundRunning());
    Touch();
    EXPECT_TRUE(game->activeBones.empty()) << "no tosses after time-up";
    driver.Until("EndGamePanel", 10);
    EXPECT_EQ(knickets::PlayerController::Instance()->TotalRounds(), rounds + 1);
    EXPECT_EQ(game->score, 10);
    // Asking for the glide once more after the end must not set the platform moving again.
    game->SetupTweens();
    EXPECT_FALSE(engine::Tweens::IsTweening(*game->platform)) << "the platform stops once the round is over";
}

}  // namespace
