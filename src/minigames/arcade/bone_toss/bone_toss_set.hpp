#pragma once
// The bone toss's garden: lawn, hills, trees and a fence around the teddy's rail, the bone itself, the
// teddy's motions and its burst of joy on a catch.
#include <memory>

#include "engine/core/math.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace engine {
class AnimatorController;
class Mesh;
class Object;
}  // namespace engine

namespace knickets::bone_toss {

class Bone;

using kit::Block;  // a solid shape in one colour, at a local point
/// The lawn's top is y = 0; the teddy's rail runs along z = `railZ`, and the bones are tossed from `tossZ`.
void BuildGardenSet(engine::Object& set, float railZ, float railHalfLength, float tossZ);
/// A bone ready to toss, in the loaded scene.
Bone& MakeBone(engine::Vec3 at);
/// The teddy's motions: Idle, Reach while "Catching", a hop of joy on "Caught", a dance on "GameOver".
std::shared_ptr<const engine::AnimatorController> CatcherController();

}  // namespace knickets::bone_toss
