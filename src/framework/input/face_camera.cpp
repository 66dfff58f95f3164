/*
 * Turns its host towards a position once per frame: the main camera's, or a chosen object's;
 * without one the rotation is left alone.
 */
#include "framework/input/face_camera.hpp"

#include "engine/render/camera.hpp"

namespace knickets {

void FaceCamera::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    Xform().LookAt(camera->Xform().Position());
    if (flipCam) Xform().SetEuler(Xform().Euler() + engine::Vec3{180, 0, 180});
}

void LookAtCamera::Update() {
    if (engine::Object* thing = lookatThing.Get()) Xform().LookAt(thing->transform.Position());
}

}  // namespace knickets
