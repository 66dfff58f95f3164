/*
 * Shows the panel whenever the level controller reports counted experience, listening from Wake
 * until OnDestroy.
 */
#include "economy/profile/player_level_panel.hpp"

#include "economy/profile/player_level_controller.hpp"

namespace knickets {

void PlayerLevelPanel::Wake() {
    Panel::Wake();
    if (PlayerLevelController* levels = PlayerLevelController::Instance())
        levels->OnPlayerExperience.Add(*this, &PlayerLevelPanel::ShowBar);
}

void PlayerLevelPanel::OnDestroy() {
    // Names the same object and method as Wake, so the binding made there is removed.
    if (PlayerLevelController* levels = PlayerLevelController::Instance())
        levels->OnPlayerExperience.Remove(*this, &PlayerLevelPanel::ShowBar);
}

void PlayerLevelPanel::ShowBar() {
    Show();
}

}  // namespace knickets
