/*
 * Works out a target from the followed object each LateUpdate, then jumps there or takes a step
 * limited by speed and frame time.
 */
#include "minigames/common/follow_object.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

using namespace engine;

Vec3 FollowObject::Target() const {
    const Vec3 followed = followObject->transform.Position();
    const float z = swapYWithZ ? followed.z : Xform().Position().z;
    return offset + Vec3{followed.x, followed.y, z};
}

void FollowObject::LateUpdate() {
    if (!followObject) return;
    const Vec3 target = Target();
    Vec3 at = Xform().Position();
    if (stepSpeed == JUMP) {
        at = target;
    } else {
        at = MoveTowards(at, target, stepSpeed * Time::Delta());
    }
    // Snapping comes after the step, so a snapped axis reaches the target even when the step falls
    // short.
    if (snapX) at.x = target.x;
    if (snapY) at.y = target.y;
    if (snapY && swapYWithZ) at.z = target.z;
    Xform().SetPosition(at);
}

}  // namespace knickets
