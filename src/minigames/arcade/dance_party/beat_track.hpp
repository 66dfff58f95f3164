#pragma once
// One of the four lanes. A finger going down anywhere on it presses its button, and the note nearest
// the button is graded.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Animator;
}

namespace knickets::dance_party {

class Beat;

class BeatTrack : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr const char* PULSE = "Pulse";

    int index = 0;
    engine::Ref<engine::Object> button;  // the notes' parent: its local y = 0 is the hit line
    engine::Ref<engine::Animator> buttonAnimator;

    /// The lane's note closest to the hit line, or null when it has none.
    Beat* Nearest() const;
    void OnPointerDown(engine::PointerEvent& event) override;
};

}  // namespace knickets::dance_party
