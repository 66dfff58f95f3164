// Plays the bone toss by touching the screen: the good player tosses when the teddy will be on the line of
// the toss as the bone comes down, the clumsy one misjudges the flight, and the idle one never tosses.
#include <cmath>
#include <memory>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/bone_toss/bone_toss_controller.hpp"
#include "minigames/arcade/bone_toss/bone_toss_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using knickets::bone_toss::BoneTossController;

constexpr float TOSS_FRAME = 1.f / 60;
constexpr float LONGEST_TOSS_ROUND = 90;   // seconds
constexpr float FLIGHT = 0.8f;             // seconds from the touch to the bone reaching the teddy
constexpr float ON_THE_LINE = 0.25f;       // world units either side of the toss's line
constexpr float CLUMSY_MISJUDGES = 0.75f;  // seconds either way

class BoneTossPlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        float lastX = 0;
        bool known = false;
        float flight = Flight(style);
        for (float t = 0; t < LONGEST_TOSS_ROUND && RoundRunning(); t += TOSS_FRAME) {
            BoneTossController* game = BoneTossController::Instance();
            if (style == PlayStyle::Idle || !game || !game->platform || !game->throwDirection) {
                driver.Wait(TOSS_FRAME);
                continue;
            }
            const float x = game->platform->transform.Position().x;
            const float speed = known ? (x - lastX) / TOSS_FRAME : 0;
            lastX = x;
            known = true;
            const float line = game->throwDirection->transform.Position().x;
            if (game->activeBones.empty() && std::abs(x + speed * flight - line) < ON_THE_LINE) {
                TossAtScreen(driver);
                known = false;
                flight = Flight(style);
            } else {
                driver.Wait(TOSS_FRAME);
            }
        }
        return UntilRoundEnds(driver);
    }

private:
    static float Flight(PlayStyle style) {
        return style == PlayStyle::Clumsy ? FLIGHT + engine::Random::Range(-CLUMSY_MISJUDGES, CLUMSY_MISJUDGES)
                                          : FLIGHT;
    }

    static void TossAtScreen(Driver& driver) {
        const engine::Vec2 screen = engine::Display::Size();
        driver.Tap(static_cast<int>(screen.x * 0.5f), static_cast<int>(screen.y * 0.7f));
    }
};

const bool boneTossRegistered = [] {
    GamePlayers::Register(knickets::bone_toss::BONE_TOSS_SCENE, [] { return std::make_unique<BoneTossPlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
