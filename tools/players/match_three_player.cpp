// Plays match three by swiping pieces: the good player looks for a swap that makes a line (a coin first),
// the clumsy one tries a neighbour at random half the time, and the idle one watches the hints.
#include <memory>
#include <vector>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "minigames/puzzle/match_three/match_checker.hpp"
#include "minigames/puzzle/match_three/match_item.hpp"
#include "minigames/puzzle/match_three/match_three_controller.hpp"
#include "minigames/puzzle/match_three/match_three_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using namespace knickets::match_three;

constexpr float MATCH_FRAME = 1.f / 60;
constexpr float ROUND_SECONDS_AT_MOST = 75;
constexpr int SWIPE_STEPS = 6;
constexpr int CLUMSY_RANDOM_PERCENT = 50;
constexpr float CLUMSY_THINK = 0.8f;  // seconds between tries

struct Swap {
    MatchItem* from = nullptr;
    MatchItem* to = nullptr;
};

/// The first swap that makes a line, trying the coins' first; on a copy of the board, as a child thinks it over.
Swap FindSwap(MatchThreeController& game) {
    Swap best;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            MatchItem* a = game.GetItemForPosition(column, row);
            if (!a) continue;
            for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                MatchItem* b = game.GetItemForPosition(column + dc, row + dr);
                if (!b) continue;
                MatchChecker trial;
                trial.matchItems = game.matchItems;
                if (!trial.TrySwitchItem(a, b)) continue;
                if (a->isCoin || b->isCoin) return {a, b};
                if (!best.from) best = {a, b};
            }
        }
    return best;
}

Swap RandomSwap(MatchThreeController& game) {
    const int column = engine::Random::Range(0, BOARD_COLUMNS), row = engine::Random::Range(0, BOARD_ROWS);
    const bool across = engine::Random::Range(0, 2) == 0;
    return {game.GetItemForPosition(column, row),
            game.GetItemForPosition(column + (across ? 1 : 0), row + (across ? 0 : 1))};
}

/// A finger from one piece most of the way to the other.
void SwipeBetween(Driver& driver, const MatchItem& from, const MatchItem& to) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!OnScreen(from.Host().transform.Position(), x0, y0) || !OnScreen(to.Host().transform.Position(), x1, y1))
        return;
    driver.Down(0, x0, y0);
    driver.Wait(MATCH_FRAME);
    for (int step = 1; step <= SWIPE_STEPS; ++step) {
        driver.Move(0, x0 + (x1 - x0) * step * 2 / (SWIPE_STEPS * 3), y0 + (y1 - y0) * step * 2 / (SWIPE_STEPS * 3));
        driver.Wait(MATCH_FRAME);
    }
    driver.Up(0, x1, y1);
    driver.Wait(MATCH_FRAME);
}

class MatchThreePlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        for (float t = 0; t < ROUND_SECONDS_AT_MOST && RoundRunning(); t += MATCH_FRAME) {
            MatchThreeController* game = MatchThreeController::Instance();
            if (style == PlayStyle::Idle || !game || game->checking || !game->NothingMoving()) {
                driver.Wait(MATCH_FRAME);
                continue;
            }
            Swap swap;
            if (style == PlayStyle::Clumsy) {
                driver.Wait(CLUMSY_THINK);
                t += CLUMSY_THINK;
                swap = engine::Random::Range(0, 100) < CLUMSY_RANDOM_PERCENT ? RandomSwap(*game) : FindSwap(*game);
            } else {
                swap = FindSwap(*game);
            }
            if (!swap.from || !swap.to || !RoundRunning()) {
                driver.Wait(MATCH_FRAME);
                continue;
            }
            SwipeBetween(driver, *swap.from, *swap.to);
            t += MATCH_FRAME * (SWIPE_STEPS + 2);
        }
        return UntilRoundEnds(driver);
    }
};

const bool matchThreeRegistered = [] {
    GamePlayers::Register(MATCH_THREE_SCENE, [] { return std::make_unique<MatchThreePlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
