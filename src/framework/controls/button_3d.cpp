#include "framework/controls/button_3d.hpp"

#include <chrono>

#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"

namespace knickets {

void Button3D::OnPointerDown(engine::PointerEvent& e) {
    if (engine::EventSystem::IsPointerOverUi(e.fingerId)) return;
    pressStartTime = engine::WallClock::Now();
    pressStartPos = e.position;
    finger_ = e.fingerId;
    pressed = true;
}

void Button3D::Update() {
    if (!pressed) return;
    engine::Touch touch;
    const engine::Vec2 at = engine::Input::GetTouch(finger_, touch) ? touch.position : engine::Input::PointerPosition();
    if (glm::distance(at, pressStartPos) > MAX_TRAVEL_PIXELS) pressed = false;
}

void Button3D::OnPointerUp(engine::PointerEvent& e) {
    // The event system also ends a press when someone else takes the drag; only a lifted finger taps.
    engine::Touch touch;
    const bool lifted = engine::Input::GetTouch(e.fingerId, touch) && touch.phase == engine::TouchPhase::Ended;
    const std::chrono::duration<float> held = engine::WallClock::Now() - pressStartTime;
    const bool tap = lifted && pressed && held.count() < MAX_TAP_SECONDS;
    pressed = false;
    if (tap && !engine::EventSystem::IsPointerOverUi(e.fingerId)) onClickActions.Raise();
}

}  // namespace knickets
