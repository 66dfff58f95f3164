// Plays the sled run by holding the screen: the good player jumps off every bit of ground, holds on round
// the loop and lets go once it is past the top, so it settles onto its runners; the clumsy one holds for
// a guess at a time, whatever the sled is doing, and often lands on its head; the idle one just rides.
#include <memory>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_controller.hpp"
#include "minigames/runner/sled_game/sled_game_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using knickets::sled_game::Sled;
using knickets::sled_game::SledGameController;

constexpr float SLED_FRAME = 1.f / 60;
constexpr float SLED_LONGEST_ROUND = 120;  // seconds of play, the finish included
constexpr float LET_GO_FROM = 250;         // degrees: from here the sled settles onto the slope by itself
constexpr float UPRIGHT_BELOW = 40;
constexpr float CLUMSY_HOLD_MIN = 0.2f, CLUMSY_HOLD_MAX = 1.8f;  // seconds of holding, at a guess
constexpr float TOO_LATE_BELOW = 100;                            // degrees: not yet over the top
constexpr float LOOP_SPIN = 430;                                 // degrees a second while held
constexpr float SETTLE_TIME = 0.4f;                              // seconds from letting go to sitting level
constexpr float LOOK_STEP = 0.02f, LOOK_AHEAD = 3;               // seconds

/// Seconds until the sled, flying on as it does now, meets the snow: what a child judges by eye.
float TimeToSnow(const Sled& sled) {
    engine::Vec2 at(sled.Xform().Position());
    engine::Vec2 v = sled.body2d->Velocity();
    const engine::Vec2 g = engine::Physics2D::Gravity() * sled.body2d->GravityScale();
    for (float t = 0; t < LOOK_AHEAD; t += LOOK_STEP) {
        engine::RaycastHit2D hit;
        if (engine::Physics2D::Raycast(at + engine::Vec2{0, 50}, {0, -1}, hit, 300,
                                       knickets::sled_game::BACKGROUND_MASK) &&
            at.y < hit.point.y + 0.5f)
            return t;
        at += v * LOOK_STEP;
        v += g * LOOK_STEP;
    }
    return LOOK_AHEAD;
}

class SledGamePlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        const engine::Vec2 screen = engine::Display::Size();
        const int x = static_cast<int>(screen.x * 0.5f), y = static_cast<int>(screen.y * 0.55f);
        bool holding = false;
        float heldFor = 0, holdFor = 0;
        for (float t = 0; t < SLED_LONGEST_ROUND && RoundRunning(); t += SLED_FRAME) {
            bool want = false;
            if (style == PlayStyle::Good) want = Wants();
            if (style == PlayStyle::Clumsy) want = holding ? heldFor < holdFor : Grounded();
            if (want && !holding) {
                driver.Down(0, x, y);
                heldFor = 0;
                holdFor = engine::Random::Range(CLUMSY_HOLD_MIN, CLUMSY_HOLD_MAX);
            }
            if (!want && holding) driver.Up(0, x, y);
            holding = want;
            heldFor += SLED_FRAME;
            driver.Wait(SLED_FRAME);
        }
        if (holding) driver.Up(0, x, y);
        return UntilRoundEnds(driver);
    }

private:
    static const Sled* Riding() {
        const SledGameController* game = SledGameController::Instance();
        const Sled* sled = game ? game->sled.Get() : nullptr;
        if (!sled || !sled->started || sled->stopping || sled->IsSnowBall()) return nullptr;
        return sled;
    }

    static bool Grounded() {
        const Sled* sled = Riding();
        return sled && sled->grounded;
    }

    static bool Wants() {
        const Sled* sled = Riding();
        if (!sled) return false;
        if (sled->grounded) return true;  // jump at once
        const float z = sled->ZAngle();
        if (!sled->didFlip) {
            // Start a loop only with the time in the air to finish it; a short hop is left to settle.
            if (z < TOO_LATE_BELOW && sled->body2d && TimeToSnow(*sled) < (LET_GO_FROM - z) / LOOP_SPIN + SETTLE_TIME)
                return false;
            return true;
        }
        // Over the top: hold until the sled is well round, then let it settle onto the slope.
        if (z < UPRIGHT_BELOW) return false;
        return z < LET_GO_FROM;
    }
};

const bool sledGameRegistered = [] {
    GamePlayers::Register(knickets::sled_game::SLED_GAME_SCENE, [] { return std::make_unique<SledGamePlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
