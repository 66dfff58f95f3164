/*
 * Moves cameras after their targets each frame, and flips one camera's picture once at the start.
 * Both followers stay put while their target is gone.
 */
#include "framework/input/camera_follow.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.hpp"

namespace knickets {

using engine::Vec3;

void CameraController::SetupCamera(engine::Object& newPlayer) {
    player = newPlayer;
    Xform().SetPosition(newPlayer.transform.Position() + SETUP_OFFSET);
    offset = Xform().Position() - newPlayer.transform.Position();
}

void CameraController::LateUpdate() {
    if (engine::Object* p = player.Get()) Xform().SetPosition(p->transform.Position() + offset);
}

void CameraFollow::Update() {
    engine::Object* target = followTarget.Get();
    if (!target) return;
    // The depth is the distance itself, not taken from the target: the follower stays on its own plane.
    const Vec3 t = target->transform.Position();
    // A target at (10, 0, 3) with both settings at 5 gives the goal (15, 5, 5).
    const Vec3 goal{t.x + distanceFromTarget, t.y + height, distanceFromTarget};
    // Covers half the remaining way: 8 units off becomes 4, then 2.
    Xform().SetPosition(engine::Lerp(Xform().Position(), goal, CATCH_UP));
}

void CameraFlipper::Start() {
    // Multiplying on the right negates x before the projection applies.
    if (auto* camera = Host().Get<engine::Camera>())
        camera->SetProjectionMatrix(camera->ProjectionMatrix() * glm::scale(engine::Mat4{1}, Vec3{-1, 1, 1}));
}

}  // namespace knickets
