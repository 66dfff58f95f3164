// Plays trick or treat by tapping doors: the good player taps each friend soon after its door opens and
// leaves the pranksters alone, the clumsy one taps open doors at random and late, and the idle one
// watches.
#include <memory>
#include <vector>

#include "driver.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_rig.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_scene.hpp"
#include "round_steps.hpp"

namespace drive {

namespace {

using namespace knickets::trick_or_treat;

constexpr float DOOR_FRAME = 1.f / 60;
constexpr float LONGEST_DOOR_ROUND = 45;  // seconds
constexpr float GOOD_REACTION = 0.3f;     // seconds from a door opening to the tap
constexpr float CLUMSY_REACTION = 0.9f;
constexpr int CLUMSY_TAP_PERCENT = 2;  // of the frames in which an open door waits

class TrickOrTreatPlayer : public GamePlayer {
public:
    RoundResult PlayRound(Driver& driver, PlayStyle style) override {
        if (!ThroughHowTo(driver)) return UntilRoundEnds(driver);
        std::vector<float> openFor;
        for (float t = 0; t < LONGEST_DOOR_ROUND && RoundRunning(); t += DOOR_FRAME) {
            TrickOrTreatController* game = TrickOrTreatController::Instance();
            TrickOrTreatGrid* grid = game ? game->grid.Get() : nullptr;
            if (style == PlayStyle::Idle || !grid) {
                driver.Wait(DOOR_FRAME);
                continue;
            }
            openFor.resize(grid->gridArr.size(), 0);
            TrickOrTreatGridCell* pick = nullptr;
            for (size_t i = 0; i < grid->gridArr.size(); ++i) {
                TrickOrTreatGridCell* door = grid->gridArr[i].Get();
                if (!door || !door->isOpen) {
                    openFor[i] = 0;
                    continue;
                }
                openFor[i] += DOOR_FRAME;
                if (!pick && Wants(style, *door, openFor[i])) pick = door;
            }
            if (pick)
                TapDoor(driver, *pick);
            else
                driver.Wait(DOOR_FRAME);
        }
        return UntilRoundEnds(driver);
    }

private:
    static bool Wants(PlayStyle style, const TrickOrTreatGridCell& door, float openFor) {
        if (style == PlayStyle::Good) return openFor >= GOOD_REACTION && door.cellType == GridCellType::Good;
        return openFor >= CLUMSY_REACTION && engine::Random::Range(0, 100) < CLUMSY_TAP_PERCENT;
    }

    static void TapDoor(Driver& driver, const TrickOrTreatGridCell& door) {
        int x = 0, y = 0;
        const engine::Vec3 middle = door.Xform().Position() + engine::Vec3{0, DOOR_HEIGHT / 2, 0};
        if (OnScreen(middle, x, y))
            driver.Tap(x, y);
        else
            driver.Wait(DOOR_FRAME);
    }
};

const bool trickOrTreatRegistered = [] {
    GamePlayers::Register(TRICK_OR_TREAT_SCENE, [] { return std::make_unique<TrickOrTreatPlayer>(); });
    return true;
}();

}  // namespace

}  // namespace drive
