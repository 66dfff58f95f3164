#pragma once
// Anything a child can tap in a street, the cafe or on the town map. The plain one wiggles and makes
// a sound; shops, props, markers and figures do more.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets {

/// Taps reach Interact through the street camera, which tells taps from drags; a press itself only
/// lets the thing answer the finger at once.
class HubInteractableObject : public engine::Component, public engine::PointerDownHandler {
public:
    static constexpr const char* USE_TRIGGER = "Use";

    std::vector<engine::ClipPtr> interactionSounds;
    engine::Ref<engine::Animator> animator;

    void Wake() override;
    virtual void Interact();
    void OnPointerDown(engine::PointerEvent& /*e*/) override {}
};

}  // namespace knickets
