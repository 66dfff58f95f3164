#pragma once
// The doughnut shop around the run: the back wall with its shelves, the floor, the doughnut machine the
// doughnuts roll out of, and the runner's motions.
#include <memory>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class AnimatorController;
class Object;
}  // namespace engine

namespace knickets::glazelle {

/// A picture standing in the shop, facing the camera, which looks along +z here.
engine::Object& Sticker(engine::Object& parent, const char* name, const std::string& picture, engine::Vec3 at,
                        float height);
/// The floor's top is y = 0 and the doughnuts roll along z = 0; `machineX` is where they come out.
void BuildBakerySet(engine::Object& set, float machineX);
/// The runner's motions: Idle, Jump, DoubleJump (a somersault), Land, two bumps, Walk.
std::shared_ptr<const engine::AnimatorController> RunnerController();
/// The floating "+1" over the runner, at a world point.
void MakePlusOne(engine::Vec3 at, engine::Quat rotation);

}  // namespace knickets::glazelle
