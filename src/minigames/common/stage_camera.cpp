/*
 * Creates the root objects a game scene is seen and lit through, handing back the camera so the
 * caller can finish setting it up.
 */
#include "minigames/common/stage_camera.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"

namespace knickets {

using namespace engine;

Camera& StageCamera(Scene& scene, Vec3 at, Vec3 target, Color background) {
    Object& cameraObject = scene.CreateRoot("Camera");
    cameraObject.tag = "MainCamera";  // the one Camera::Main finds first
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = background;
    cameraObject.transform.SetPosition(at);
    // The turn depends on where the camera stands, so its position has to be set first.
    cameraObject.transform.LookAt(target);
    return camera;
}

void StageSun(Scene& scene, Vec3 euler) {
    Object& sun = scene.CreateRoot("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler(euler);
}

}  // namespace knickets
