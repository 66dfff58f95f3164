/*
 * Moves the host each frame towards a goal built from the target's position and the offset, at
 * once or by a limited step.
 */
#include "framework/input/follow_target.hpp"

#include "engine/core/time.hpp"

namespace knickets {

void FollowTarget::Update() {
    engine::Object* target = followTarget.Get();
    if (!target) return;
    const engine::Vec3 own = Xform().Position();
    const engine::Vec3 theirs = target->transform.Position();
    const engine::Vec3 goal = offset + engine::Vec3{X ? own.x : theirs.x, Y ? own.y : theirs.y, Z ? own.z : theirs.z};
    engine::Vec3 next = goal;
    if (stepSpeed != JUMP) {
        const engine::Vec3 way = goal - own;
        const float step = stepSpeed * engine::Time::Delta();
        const float length = glm::length(way);
        // A goal within one step is taken exactly, which prevents overshoot and keeps a zero
        // length out of the division. A step of 2 shortens a gap of 10 to 8.
        next = length <= step ? goal : own + way / length * step;
    }
    if (snapX) next.x = goal.x;
    if (snapY) next.y = goal.y;
    if (snapZ) next.z = goal.z;
    Xform().SetPosition(next);
}

}  // namespace knickets
