#pragma once
// A clip of a game's own motions for a figure built by kit::Figure. Every clip keys the whole body
// ("Rig": lift, squash and turn) and both arms, so whichever state comes next starts from a clean pose;
// a part left empty holds its rest. A figure without arms (a single cut-out) simply ignores theirs.
//
//   auto hop = RigClip("Hop", 0.4f, false, {.lift = {{0, Vec3{0}}, {0.2f, Vec3{0, 0.3f, 0}}, {0.4f, Vec3{0}}}});
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/math.hpp"

namespace knickets {

using RigKeys = std::vector<engine::Keyframe<engine::Vec3>>;

struct RigMotion {
    RigKeys lift, squash, turn;  // of the whole body: position, scale, euler angles
    RigKeys armLeft, armRight;   // euler angles; positive raises either arm
};

std::shared_ptr<const engine::AnimationClip> RigClip(const char* name, float length, bool loop,
                                                     const RigMotion& motion);
/// The same, with both arms moving together.
std::shared_ptr<const engine::AnimationClip> RigClip(const char* name, float length, bool loop, RigKeys lift,
                                                     RigKeys squash, RigKeys turn, RigKeys arms);

}  // namespace knickets
