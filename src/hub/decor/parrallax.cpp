/*
 * Turns the master's place within its bounds into an offset, which each child adds to its starting
 * position after the frame's updates.
 */
#include "hub/decor/parrallax.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace knickets {

engine::Vec3 ParrallaxMaster::Offset(float z) const {
    const engine::Vec3 p = Xform().Position();
    // With a multiplier of 1, a layer at z = 2 slides half as far as one at z = 1.
    const float depth = distanceMultiplier / z;
    return {(p.x - topLeftBounds.x) / (bottomRightBounds.x - topLeftBounds.x) * maxParrallax.x * depth,
            (p.y - topLeftBounds.y) / (bottomRightBounds.y - topLeftBounds.y) * maxParrallax.y * depth, 0};
}

void ParrallaxChild::Wake() {
    startPos = Xform().LocalPosition();
    if (!master) master = engine::FindObjectOfType<ParrallaxMaster>();
}

void ParrallaxChild::LateUpdate() {
    const ParrallaxMaster* m = master.Get();
    if (!m) return;
    // Adding to startPos, not to the current position, keeps offsets from piling up.
    Xform().SetLocalPosition(startPos + m->Offset(Xform().Position().z));
}

}  // namespace knickets
