/*
 * Turns finger movement over the ground into a camera velocity and applies it once a frame. OnDrag
 * only sets the velocity; LateUpdate moves the camera, lets the ray caster clamp it, and takes the
 * next velocity from the distance really covered. OnEndDrag hands over to the glide.
 */
#include "hub/town/overworld_camera_controller.hpp"

#include "engine/physics/physics.hpp"
#include "framework/input/input_helper.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"

namespace knickets {

using engine::Vec3;

void OverworldCameraController::Wake() {
    camera = engine::Camera::Main();
    backgroundLayer = static_cast<int>(engine::LayerBit(BACKGROUND_LAYER));
}

engine::Camera* OverworldCameraController::Cam() {
    // The scene's camera may wake after the ground; take it once it is there.
    if (!camera) camera = engine::Camera::Main();
    return camera.Get();
}

bool OverworldCameraController::GroundUnder(engine::Vec2 screen, Vec3& point) {
    const engine::Camera* cam = Cam();
    if (!cam) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(screen), hit, DRAG_RAY_LENGTH,
                                  static_cast<engine::LayerMask>(backgroundLayer)))
        return false;
    point = hit.point;
    return true;
}

void OverworldCameraController::OnBeginDrag(engine::PointerEvent& e) {
    dragging = true;
    lastTouchPosition = Vec3{e.position, 0};
}

void OverworldCameraController::OnDrag(engine::PointerEvent& e) {
    if (InputHelper::touchCount() > 1) return;
    Vec3 now, before;
    // A ray that misses the ground says nothing about where the map should go: skip the move.
    if (GroundUnder(e.position, now) && GroundUnder({lastTouchPosition.x, lastTouchPosition.y}, before)) {
        // The camera moves against the finger: ground dragged 1 unit to the right needs the camera
        // 1 unit to the left. Both rays start from the same camera position, so the difference is
        // the finger's movement alone.
        velocity = -(now - before);
        velocity.y = 0;
        if (glm::length(velocity) > maxSpeed) velocity = glm::normalize(velocity) * maxSpeed;
    }
    // Updated even after a miss, so the next move is measured from here and the map does not jump.
    lastTouchPosition = Vec3{e.position, 0};
}

void OverworldCameraController::OnEndDrag(engine::PointerEvent& /*e*/) {
    dragging = false;
    // Velocity has already been damped for dragging, so the glide starts from the full last move
    // instead.
    velocity = lastVelocity;
}

void OverworldCameraController::LateUpdate() {
    OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
    engine::Camera* cam = Cam();
    if (!cam || (caster && caster->IsPanningLocked())) return;
    const int touches = InputHelper::touchCount();
    if (touches > lastTouchCount) velocity = Vec3{0};  // a new finger catches the map
    lastTouchCount = touches;
    const Vec3 before = cam->Xform().Position();
    cam->Xform().SetPosition(before + Vec3{velocity.x, 0, velocity.z});
    if (caster) caster->KeepOverGround();
    // Measured after the clamp, so a camera stopped at the edge keeps no speed in that direction.
    lastVelocity = cam->Xform().Position() - before;
    // A move of 0.5 leaves 0.1 while dragging but 0.475 while gliding, with the default friction.
    velocity = lastVelocity * (dragging ? DRAG_DAMPING : friction);
}

}  // namespace knickets
