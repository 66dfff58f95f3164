// Plays the pie throw by tapping pies: the good player waits for each ring to turn green, the clumsy one
// taps as soon as a ring shows and misses now and then, and the idle one lets every pie splat.
#include <memory>
#include <set>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/cookaroo/cookaroo_controller.hpp"
#include "minigames/arcade/cookaroo/cookaroo_scene.hpp"
#include "minigames/arcade/cookaroo/thrown_pie.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using namespace knickets::cookaroo;

constexpr float PIE_FRAME = 1.f / 60;
constexpr float PIE_ROUND_SECONDS = 60;
constexpr int CLUMSY_MISS_PERCENT = 35;

/// Whether this player taps pie `i` now.
bool Wants(const CookarooController& game, size_t i, PlayStyle style) {
    const float v = i < game.pieDistance.size() ? game.pieDistance[i] : -1;
    if (style == PlayStyle::Good) return v >= 0.45f && v <= 0.55f;
    return v >= 0 && v < 0.2f;  // the clumsy one taps too early
}

class CookarooPlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        std::set<const ThrownPie*> tried;  // the clumsy one taps each pie once, hit or miss
        for (float t = 0; t < PIE_ROUND_SECONDS && RoundRunning(); t += PIE_FRAME) {
            CookarooController* game = CookarooController::Instance();
            if (style == PlayStyle::Idle || !game) {
                driver.Wait(PIE_FRAME);
                continue;
            }
            bool tapped = false;
            for (size_t i = 0; i < game->thrownPies.size() && !tapped; ++i) {
                const ThrownPie* pie = game->thrownPies[i].Get();
                if (!pie || !pie->Host().ActiveInHierarchy()) {
                    tried.erase(pie);
                    continue;
                }
                if (!Wants(*game, i, style) || tried.count(pie)) continue;
                int x = 0, y = 0;
                if (!OnScreen(pie->Host().transform.Position(), x, y)) continue;
                if (style == PlayStyle::Clumsy) {
                    tried.insert(pie);
                    if (engine::Random::Range(0, 100) < CLUMSY_MISS_PERCENT) x += 260;  // a finger beside it
                }
                driver.Tap(x, y);
                tapped = true;
            }
            // A coin pays anyway, but a good player taps it for the fun of it.
            if (!tapped && style == PlayStyle::Good && game->thrownCoin &&
                game->thrownCoin->Host().ActiveInHierarchy()) {
                int x = 0, y = 0;
                if (OnScreen(game->thrownCoin->Host().transform.Position(), x, y)) {
                    driver.Tap(x, y);
                    tapped = true;
                }
            }
            if (!tapped) driver.Wait(PIE_FRAME);
        }
        return UntilRoundEnds(driver);
    }
};

const bool cookarooRegistered = [] {
    GamePlayers::Register(COOKAROO_SCENE, [] { return std::make_unique<CookarooPlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
