/*
 * Polls the shared controller each frame to set the guest's walking state and to trigger a cheer
 * at multiples of the combo threshold.
 */
#include "minigames/arcade/dance_party/party_guest.hpp"

#include "engine/anim/animator.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::dance_party {

void PartyGuest::Update() {
    const DancePartyController* game = DancePartyController::Instance();
    if (!animator || !game) return;
    animator->SetBool(kit::WALKING, game->IsGameRunning() && game->musicPlaying);
    const int threshold = game->coinRewardComboThreshold;
    // The test for a threshold above 0 must come first, as it guards the remainder. With 10,
    // counts 10 and 20 cheer, and cheeredAt_ stops a repeat while the count stands still.
    if (threshold > 0 && game->comboCounter > 0 && game->comboCounter % threshold == 0 &&
        game->comboCounter != cheeredAt_) {
        cheeredAt_ = game->comboCounter;
        animator->SetTrigger(kit::CELEBRATE_SHORT);
    }
}

}  // namespace knickets::dance_party
