// The sled run as a child plays it: holding the screen jumps and loops the sled, a landed loop is a
// point, a crash costs one, and the round always reaches its end panel once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "driver.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/scene/object.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/common/follow_object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "round_steps.hpp"

namespace {

using knickets::ObjectiveType;
using knickets::sled_game::Sled;
using knickets::sled_game::SledGameController;

class SledRound : public ::testing::Test {
protected:
    void SetUp() override {
        driver.SetPref("PLAYED_SledGame", "int", "1");
        driver.Start();
        driver.Goto("SledGame");
        ASSERT_TRUE(drive::ThroughHowTo(driver));
        game = SledGameController::Instance();
        ASSERT_NE(game, nullptr);
        sled = game->sled.Get();
        ASSERT_NE(sled, nullptr);
        knickets::QuestController::Instance()->OnAddProgress.Add(
            [this](ObjectiveType type, knickets::Scenes, float amount) {
                if (type == ObjectiveType::SledGame_Backflip) flips += static_cast<int>(amount);
                if (type == ObjectiveType::SledGame_NoCrash) noCrash += static_cast<int>(amount);
            });
    }

    drive::Driver driver{drive::Launch{.skipTutorial = true}};
    SledGameController* game = nullptr;
    Sled* sled = nullptr;
    int flips = 0, noCrash = 0;
};

TEST_F(SledRound, HoldingLoopsTheSledAndALandedLoopScoresOnce) {
    driver.Wait(1);
    ASSERT_TRUE(sled->started);
    // Hold from the ground through the jump until the sled is over on its back, then let it right itself.
    driver.Down(0, 640, 400);
    for (int i = 0; i < 240 && !sled->didFlip; ++i) driver.Wait(1.f / 60);
    EXPECT_TRUE(sled->didFlip);
    for (int i = 0; i < 120 && sled->ZAngle() > 40 && sled->ZAngle() < 300 && !sled->grounded; ++i)
        driver.Wait(1.f / 60);
    driver.Up(0, 640, 400);
    for (int i = 0; i < 300 && !sled->grounded; ++i) driver.Wait(1.f / 60);
    driver.Wait(0.2f);
    if (!game->hasCrashed) {
        EXPECT_EQ(flips, 1);
        EXPECT_GE(game->score, 1);
    } else {
        EXPECT_EQ(flips, 0);  // a loop that ends on the head is cancelled by the crash
    }
}

float HeightAboveSnow(const Sled& sled) {
    engine::RaycastHit2D hit;
    // From high above: whatever is under the sled, only the snow answers the rays.
    const engine::Vec2 from = engine::Vec2(sled.Xform().Position()) + engine::Vec2{0, 100};
    if (!engine::Physics2D::Raycast(from, {0, -1}, hit, 400, knickets::sled_game::BACKGROUND_MASK)) return -1000;
    return sled.Xform().Position().y - hit.point.y;
}

TEST_F(SledRound, AHeldTouchJumpsOnceAndALetGoSledStopsSpinning) {
    driver.Wait(0.5f);
    ASSERT_TRUE(sled->grounded);
    // One push along the slope's normal lifts the sled about jumpForce^2 / 2g; a push given again on the
    // step the feeler still touched the snow sent it three times as high.
    const float g = -engine::Physics2D::Gravity().y * sled->body2d->GravityScale();
    const float onePush = sled->jumpForce * sled->jumpForce / (2 * g);
    driver.Down(0, 640, 400);
    float highest = 0;
    for (int i = 0; i < 240 && !sled->didFlip; ++i) {
        driver.Wait(1.f / 60);
        highest = std::max(highest, HeightAboveSnow(*sled));
    }
    ASSERT_TRUE(sled->didFlip);
    for (int i = 0; i < 60 && sled->ZAngle() < 200 && !sled->grounded; ++i) driver.Wait(1.f / 60);
    driver.Up(0, 640, 400);
    EXPECT_GT(highest, onePush * 0.6f);
    EXPECT_LT(highest, onePush * 1.5f);
    // Let go over the top: the spin dies away within half a second (it no longer spins on at full speed),
    // and the sled settles onto its runners.
    for (int i = 0; i < 30 && !sled->grounded; ++i) driver.Wait(1.f / 60);
    if (!sled->grounded) {
        EXPECT_LT(std::abs(sled->body2d->AngularVelocity()), 60.f);
    }
    for (int i = 0; i < 180 && !sled->grounded; ++i) driver.Wait(1.f / 60);
    driver.Wait(0.1f);
    EXPECT_FALSE(game->hasCrashed);
    EXPECT_EQ(flips, 1);
}

TEST_F(SledRound, TheSnowballGrowsFromNothingAndKeepsTheSledOnTheSnow) {
    driver.Wait(0.5f);
    sled->StartSnowBall();
    ASSERT_TRUE(sled->IsSnowBall());
    EXPECT_EQ(sled->snowBall->transform.LocalScale().x, 0);
    float lowest = 1000;
    while (sled->IsSnowBall()) {
        driver.Wait(1.f / 60);
        lowest = std::min(lowest, HeightAboveSnow(*sled));
        if (sled->IsSnowBall() && sled->snowBallTimeLeft < sled->snowBallTime / 2) {
            EXPECT_GT(sled->snowBall->transform.LocalScale().x, 0.9f);
        }
    }
    EXPECT_GT(lowest, -1.f);  // it rolls on the snow, not through it
    EXPECT_FALSE(sled->snowBall->ActiveSelf());
}

TEST_F(SledRound, ACrashAtNoPointsLeavesNoneAndCancelsTheCleanRun) {
    game->score = 0;
    game->OnSledCrash();
    EXPECT_EQ(game->score, 0);
    EXPECT_TRUE(game->hasCrashed);
    drive::UntilRoundEnds(driver, 120);
    EXPECT_EQ(noCrash, 0);
}

TEST_F(SledRound, PausedTouchesDoNotJumpAndTheFinishIsLaidOnce) {
    driver.Tap("UI_InGame_PauseButton");
    driver.Wait(0.5f);
    ASSERT_TRUE(knickets::MasterController::Instance()->GamePaused());
    const float angle = sled->ZAngle();
    driver.Down(0, 640, 400);
    driver.Wait(0.5f);
    EXPECT_FALSE(sled->jumpPressed);
    EXPECT_FLOAT_EQ(sled->ZAngle(), angle);
    driver.Up(0, 640, 400);
    driver.Tap(knickets::GameController::PAUSE_PLAY_BUTTON);
    // Ride on idle to the end: the finishing stretch is made once, after the clock ran out.
    int ends = 0;
    bool was = false;
    for (float t = 0; t < 120 && drive::RoundRunning(); t += 0.1f) {
        driver.Wait(0.1f);
        if (game->createdEndPiece && !was) {
            ++ends;
            EXPECT_LE(game->TimeLeft(), 0);
        }
        was = game->createdEndPiece;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(game->endGameTriggered);
}

TEST_F(SledRound, ASledThatFallsOutOfTheWorldEndsTheRound) {
    driver.Wait(0.5f);
    sled->Xform().SetPosition({sled->Xform().Position().x, game->rightPoint.y - 400, 0});
    for (const auto& solid : sled->sledBaseColliders) solid->SetEnabled(false);
    driver.Wait(0.2f);
    EXPECT_TRUE(game->endGameTriggered);
    const drive::RoundResult result = drive::UntilRoundEnds(driver, 20);
    EXPECT_GE(result.score, 0);
    EXPECT_FALSE(drive::RoundRunning());
}

}  // namespace

namespace {

TEST_F(SledRound, TheCameraKeepsTheSledBelowTheScoresAndTheSlopeAheadInView) {
    // The whole run, steep drops included: riding on the snow, the sled never hides under the heads-up
    // display at the top, and the snow it is heading for is on the screen. (A high jump may rise above.)
    constexpr float TOP_BAND = 0.2f, BOTTOM_BAND = 0.75f;  // of the screen's height, from the top
    constexpr float AHEAD = 35;                            // world units in front of the sled
    int frames = 0, tooHigh = 0, tooLow = 0, aheadHidden = 0;
    for (int i = 0; i < 60 * 40 && drive::RoundRunning() && !game->endGameTriggered; ++i) {
        driver.Wait(1.f / 60);
        if (!sled->started || sled->IsSnowBall() || !sled->grounded) continue;
        int x = 0, y = 0;
        ASSERT_TRUE(drive::OnScreen(sled->Xform().Position(), x, y));
        ++frames;
        tooHigh += y < TOP_BAND * 720;
        tooLow += y > BOTTOM_BAND * 720;
        engine::RaycastHit2D hit;
        const engine::Vec2 probe = engine::Vec2(sled->Xform().Position()) + engine::Vec2{AHEAD, 200};
        if (engine::Physics2D::Raycast(probe, {0, -1}, hit, 500, knickets::sled_game::BACKGROUND_MASK)) {
            int gx = 0, gy = 0;
            aheadHidden += !drive::OnScreen({hit.point.x, hit.point.y, 0}, gx, gy) || gy > 720 || gy < 0;
        }
    }
    ASSERT_GT(frames, 60 * 10);
    EXPECT_EQ(tooHigh, 0) << "of " << frames << " frames";
    EXPECT_EQ(tooLow, 0);
    EXPECT_EQ(aheadHidden, 0);
}

}  // namespace
