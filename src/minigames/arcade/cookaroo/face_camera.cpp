/*
 * Gives its object the main camera's rotation, turned by yaw, in LateUpdate; without a main camera
 * the rotation stays as it is.
 */
#include "minigames/arcade/cookaroo/face_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

namespace knickets::cookaroo {

using namespace engine;

void FaceCamera::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Xform().SetRotation(camera->Host().transform.Rotation() * FromEuler({0, yaw, 0}));
}

}  // namespace knickets::cookaroo
