/*
 * Turns lists of keys into a clip with five tracks; the overload with one arm list passes it on
 * for both sides.
 */
#include "minigames/common/rig_clip.hpp"

namespace knickets {

using namespace engine;

namespace {
// The rest differs by track: scale needs 1, since 0 would shrink a figure without squash keys to
// nothing.
RigKeys OrRest(const RigKeys& keys, Vec3 rest) {
    return keys.empty() ? RigKeys{{0, rest}} : keys;
}
}  // namespace

std::shared_ptr<const AnimationClip> RigClip(const char* name, float length, bool loop, const RigMotion& m) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Position("Rig", OrRest(m.lift, Vec3{0}))
        .Scale("Rig", OrRest(m.squash, Vec3{1}))
        .Rotation("Rig", OrRest(m.turn, Vec3{0}))
        .Rotation("Rig/Art/ArmL/Swing", OrRest(m.armLeft, Vec3{0}))
        .Rotation("Rig/Art/ArmR/Swing", OrRest(m.armRight, Vec3{0}));
    return clip;
}

std::shared_ptr<const AnimationClip> RigClip(const char* name, float length, bool loop, RigKeys lift, RigKeys squash,
                                             RigKeys turn, RigKeys arms) {
    // `arms` is used twice, so it is copied where the others are moved.
    return RigClip(name, length, loop, RigMotion{std::move(lift), std::move(squash), std::move(turn), arms, arms});
}

}  // namespace knickets
