// Plays the sled run by holding the screen: the good player jumps off every bit of ground, holds on round
// the loop and lets go once the sled is nearly upright again, so it lands on its runners; the clumsy one
// lets go at a guess and often lands on its head; the idle one just rides.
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
constexpr float LET_GO_FROM = 290;         // degrees: from here the sled rights itself before it lands
constexpr float UPRIGHT_BELOW = 40;
constexpr float TOO_LATE_BELOW = 100;  // degrees: not yet over the top
constexpr float LOOP_NEEDS = 9;        // world units of height to go round from there

float HeightAboveSnow(const Sled& sled) {
    engine::RaycastHit2D hit;
    const engine::Vec2 from(sled.Xform().Position());
    if (!engine::Physics2D::Raycast(from, {0, -1}, hit, 200, knickets::sled_game::BACKGROUND_MASK)) return 1e6f;
    return hit.distance;
}

class SledGamePlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        const engine::Vec2 screen = engine::Display::Size();
        const int x = static_cast<int>(screen.x * 0.5f), y = static_cast<int>(screen.y * 0.55f);
        bool holding = false;
        float letGo = LET_GO_FROM;
        for (float t = 0; t < SLED_LONGEST_ROUND && RoundRunning(); t += SLED_FRAME) {
            const bool want = style != PlayStyle::Idle && Wants(letGo);
            if (want && !holding) driver.Down(0, x, y);
            if (!want && holding) {
                driver.Up(0, x, y);
                letGo = style == PlayStyle::Clumsy ? engine::Random::Range(150.f, 330.f) : LET_GO_FROM;
            }
            holding = want;
            driver.Wait(SLED_FRAME);
        }
        if (holding) driver.Up(0, x, y);
        return UntilRoundEnds(driver);
    }

private:
    static bool Wants(float letGo) {
        const SledGameController* game = SledGameController::Instance();
        const Sled* sled = game ? game->sled.Get() : nullptr;
        if (!sled || !sled->started || sled->stopping || sled->IsSnowBall()) return false;
        if (sled->grounded) return true;  // jump at once
        const float z = sled->ZAngle();
        if (!sled->didFlip) {
            // Start a loop only with the height to finish it; low and falling, let the sled settle instead.
            if (z < TOO_LATE_BELOW && sled->body2d && sled->body2d->Velocity().y < 0 &&
                HeightAboveSnow(*sled) < LOOP_NEEDS)
                return false;
            return true;
        }
        // Over the top: hold until the sled is nearly round, then let it settle onto the slope.
        if (z < UPRIGHT_BELOW) return false;
        return z < letGo;
    }
};

const bool sledGameRegistered = [] {
    GamePlayers::Register(knickets::sled_game::SLED_GAME_SCENE, [] { return std::make_unique<SledGamePlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
