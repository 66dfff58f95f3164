// Plays the doughnut runner by tapping: the good player jumps each doughnut just in time and jumps again
// in the air when a row is too long for one jump; the clumsy one is early or late and forgets the second
// jump now and then; the idle one lets the doughnuts bump into the runner. In a first round all three
// follow the lesson, which only goes on once its doughnuts are jumped.
#include <algorithm>
#include <cmath>
#include <memory>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "minigames/arcade/glazelle/glazelle_character.hpp"
#include "minigames/arcade/glazelle/glazelle_controller.hpp"
#include "minigames/arcade/glazelle/glazelle_scene.hpp"
#include "minigames/arcade/glazelle/rolling_donut.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using knickets::GlazelleCharacter;
using knickets::RollingDonut;
using knickets::glazelle::GlazelleController;

constexpr float FRAME = 1.f / 60;
constexpr float LONGEST_ROUND = 200;  // seconds, the lesson included
constexpr float REACH = 0.8f;         // world units either side of the runner's line where a doughnut touches
constexpr float JUMP_LEAD = 0.21f;    // seconds before the touch: the runner needs that long to rise clear
constexpr float CLEAR_HEIGHT = 1.0f;  // the runner's feet are clear of a doughnut above this
constexpr float BUBBLE_LOOK_EVERY = 0.25f;
constexpr int CLUMSY_FORGETS_PERCENT = 40;

struct Window {
    float enter = 1e9f, leave = -1e9f;  // seconds from now
};

/// When the doughnuts ahead reach the runner's line and leave it again.
std::vector<Window> Ahead(float lineX) {
    std::vector<Window> ahead;
    for (RollingDonut* donut : engine::FindObjectsOfType<RollingDonut>()) {
        if (donut->isCoin || !donut->canScorePoint || donut->randomRollSpeed <= 0) continue;
        const float x = donut->Xform().Position().x;
        if (x + REACH < lineX) continue;
        const float v = donut->randomRollSpeed;
        ahead.push_back({(x - REACH - lineX) / v, (x + REACH - lineX) / v});
    }
    std::sort(ahead.begin(), ahead.end(), [](Window a, Window b) { return a.enter < b.enter; });
    return ahead;
}

/// Seconds until the runner's feet come down past `height` (0 when already below it).
float UntilFeetDown(float y, float vy, float g, float height = CLEAR_HEIGHT) {
    // y + vy t - g t^2 / 2 = height, the later root.
    const float a = g / 2, b = -vy, c = height - y;
    const float d = b * b - 4 * a * c;
    if (d < 0) return 0;
    return std::max(0.f, (-b + std::sqrt(d)) / (2 * a));
}

class GlazellePlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        float sinceLook = 0;
        float lead = NextLead(style);
        bool forget = false;
        for (float t = 0; t < LONGEST_ROUND && RoundRunning(); t += FRAME) {
            GlazelleController* game = GlazelleController::Instance();
            sinceLook += FRAME;
            if (game && game->IsInTutorial() && sinceLook >= BUBBLE_LOOK_EVERY) {
                sinceLook = 0;
                if (TapBubble(driver)) continue;
            }
            const bool lesson = game && game->lockTimer;
            const PlayStyle now = lesson ? PlayStyle::Good : style;
            if (!game || !game->character || now == PlayStyle::Idle) {
                driver.Wait(FRAME);
                continue;
            }
            if (WantsTap(*game, now == PlayStyle::Good ? JUMP_LEAD : lead, now == PlayStyle::Clumsy && forget)) {
                TapScreen(driver);
                lead = NextLead(now);
                forget = engine::Random::Range(0, 100) < CLUMSY_FORGETS_PERCENT;
            } else {
                driver.Wait(FRAME);
            }
        }
        return UntilRoundEnds(driver);
    }

private:
    static float NextLead(PlayStyle style) {
        return style == PlayStyle::Clumsy ? engine::Random::Range(0.f, 0.4f) : JUMP_LEAD;
    }

    static bool WantsTap(const GlazelleController& game, float lead, bool forgetsSecondJump) {
        const GlazelleCharacter& runner = *game.character;
        if (runner.pausedForTutorial || !runner.characterRigidBody) return false;
        const float lineX = runner.Xform().Position().x;
        const std::vector<Window> ahead = Ahead(lineX);
        if (ahead.empty()) return false;
        if (!runner.airborne) return runner.jumpCount == 0 && ahead.front().enter <= lead;
        const float y = runner.Xform().Position().y;
        const float vy = runner.characterRigidBody->Velocity().y;
        const float g = -engine::Physics::Gravity().y;
        if (runner.jumpCount != 1) {
            // No jump left: a tap near the floor on the way down waits for the landing, for the next doughnut.
            if (vy >= 0 || y > GlazelleCharacter::QUEUE_BELOW || runner.shouldJumpOnLand()) return false;
            const float land = UntilFeetDown(y, vy, g, 0);
            return std::any_of(ahead.begin(), ahead.end(),
                               [land, lead](Window w) { return w.enter >= land && w.enter - land <= lead; });
        }
        if (forgetsSecondJump) return false;
        // In the air with one jump left: jump again when a doughnut would still be below at touch-down.
        const float down = UntilFeetDown(y, vy, g);
        const bool needed = std::any_of(ahead.begin(), ahead.end(),
                                        [down](Window w) { return w.enter < down + 0.1f && w.leave > down - 0.1f; });
        return needed && (vy <= 0.5f || down < 0.2f);
    }

    static void TapScreen(Driver& driver) {
        const engine::Vec2 screen = engine::Display::Size();
        driver.Tap(static_cast<int>(screen.x * 0.5f), static_cast<int>(screen.y * 0.6f));
    }

    static bool TapBubble(Driver& driver) {
        const Look look = driver.LookNow();
        for (const Target& target : look.targets)
            if (target.name.find("SpeechBubble") != std::string::npos) {
                driver.Tap(target.x, target.y);
                return true;
            }
        return false;
    }
};

const bool glazelleRegistered = [] {
    GamePlayers::Register(knickets::glazelle::GLAZELLE_SCENE, [] { return std::make_unique<GlazellePlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
