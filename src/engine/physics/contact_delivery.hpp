#pragma once
// Hands the contacts of a step to the components that listen, after the step is over.
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"

namespace engine::detail {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    Ref<Collider> a, b;  // for a trigger, a is the trigger
    bool trigger;
    std::vector<ContactPoint> contacts;  // normals towards a
    Vec3 relativeVelocity;               // a's minus b's
};

/// Skips an event whose colliders were switched off or destroyed by an earlier callback.
void Deliver(const ContactEvent& event);

}  // namespace engine::detail
