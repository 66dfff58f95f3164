/*
 * Turns the first finger's movement into this object's x position. Update compares the finger's
 * point in the world with the one kept from the previous touch frame and moves by the difference;
 * with no touch it eases back between the soft bounds. The street's panning lock stops both, while
 * canControl, switched by WorldScrollLock, stops only the drag.
 */
#include "hub/streets/cam_scroll.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "framework/input/input_helper.hpp"
#include "framework/panels/world_scroll_lock.hpp"
#include "hub/streets/hub_controller.hpp"

namespace knickets {

using engine::TouchPhase;
using engine::Vec3;

void CamScroll::Initialize() {
    camera = engine::Camera::Main();
    canControl = true;
}

void CamScroll::OnEnable() {
    WorldScrollLock::Changed().Add(*this, &CamScroll::ApplyScrollLock);
}

void CamScroll::OnDisable() {
    WorldScrollLock::Changed().Remove(*this, &CamScroll::ApplyScrollLock);
}

void CamScroll::ApplyScrollLock(bool locked) {
    SetControl(!locked);
}

void CamScroll::SetControl(bool control) {
    canControl = control;
}

Vec3 CamScroll::WorldPointOf(engine::Vec2 screen) const {
    const engine::Camera* cam = camera ? camera.Get() : engine::Camera::Main();
    if (!cam) return Vec3{0};
    const float depth = cam->Xform().Position().z + DRAG_DEPTH_BEYOND_CAMERA_Z;
    return cam->ScreenToWorld({screen.x, screen.y, depth});
}

void CamScroll::BeginDrag(engine::Vec2 screen) {
    startTouchPos = Vec3{screen, 0};
    lastTouchPosWorld = WorldPointOf(screen);
    startedTouch = true;
}

void CamScroll::Update() {
    if (!camera) camera = engine::Camera::Main();
    Vec3 position = Xform().Position();
    if (HubController::StreetPanningLocked()) {
        startTouchPos = lastTouchPosWorld = position;
        return;
    }
    if (InputHelper::touchCount() == 0) {
        // From x = 10 with softMaxX at 8, a frame of 0.02 s covers a tenth of the gap and gives
        // 9.8. Between the soft bounds `inside` equals x, so nothing moves.
        const float inside = std::clamp(position.x, softMinX, softMaxX);
        position.x = engine::Lerp(position.x, inside, engine::Time::Delta() * SPRING_RATE);
        Xform().SetPosition(position);
        return;
    }
    if (!canControl) return;

    const engine::Touch& touch = InputHelper::GetTouch(0);
    const Vec3 world = WorldPointOf(touch.position);
    switch (touch.phase) {
        case TouchPhase::Began:
            BeginDrag(touch.position);
            break;
        case TouchPhase::Moved:
            // A finger that came down while control was off reaches this point without a Began.
            // Starting the drag here makes its first step zero instead of a jump.
            if (!startedTouch) BeginDrag(touch.position);
            // The street runs opposite to the finger, three times as far, never past the hard bounds.
            position.x = std::clamp(position.x - (world.x - lastTouchPosWorld.x) * DRAG_GAIN, minX, maxX);
            Xform().SetPosition(position);
            break;
        case TouchPhase::Ended:
            startedTouch = false;
            break;
        default:
            break;
    }
    lastTouchPosWorld = WorldPointOf(touch.position);
}

}  // namespace knickets
