/*
 * Turns a finger on a lane into a graded tap: it finds the note closest to the hit line and hands
 * it to the controller, which does the timing.
 */
#include "minigames/arcade/dance_party/beat_track.hpp"

#include <cmath>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "minigames/arcade/dance_party/beat.hpp"
#include "minigames/arcade/dance_party/dance_party_controller.hpp"

namespace knickets::dance_party {

// Distance counts both ways, so a note 20 below the line beats one 30 above it; on a tie the
// earlier child wins. Children without a Beat, such as the button's ring, are passed over.
Beat* BeatTrack::Nearest() const {
    if (!button) return nullptr;
    Beat* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < button->ChildCount(); ++i) {
        engine::Object& child = button->Child(i);
        Beat* beat = child.ActiveSelf() ? child.Get<Beat>() : nullptr;
        if (!beat || beat->IsDestroyed() || child.IsDestroyed()) continue;
        const float y = std::abs(child.transform.LocalPosition().y);
        if (y < best) {
            best = y;
            nearest = beat;
        }
    }
    return nearest;
}

void BeatTrack::OnPointerDown(engine::PointerEvent& event) {
    event.Use();
    DancePartyController* game = DancePartyController::Instance();
    if (!game || !game->IsGameRunning() || game->Paused()) return;
    // Null on an empty lane; the tap is still passed on and counts as a miss.
    Beat* beat = Nearest();
    if (buttonAnimator) buttonAnimator->SetTrigger(PULSE);
    game->OnBeatPressed(beat, *this);
}

}  // namespace knickets::dance_party
