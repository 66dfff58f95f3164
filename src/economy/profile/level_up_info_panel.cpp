/*
 * Adds one whole level requirement on top of the experience already held, through the level
 * controller.
 */
#include "economy/profile/level_up_info_panel.hpp"

#include "economy/profile/player_level_controller.hpp"

namespace knickets {

void LevelUpInfoPanel::DebugLevelUp() {
    if (PlayerLevelController* levels = PlayerLevelController::Instance())
        levels->AddExperience(levels->GetLevelXPRequirement());
}

}  // namespace knickets
