#pragma once
// A walker that is moved by steps and stops at solid colliders, sliding along them. It has no body of
// its own: gravity, if wanted, is part of the steps it is given.
#include "engine/physics/collider.hpp"

namespace engine {

enum CollisionFlags : unsigned {
    COLLIDED_NONE = 0,
    COLLIDED_SIDES = 1 << 0,
    COLLIDED_ABOVE = 1 << 1,
    COLLIDED_BELOW = 1 << 2,
};

class CharacterController : public CapsuleCollider {
public:
    /// Surfaces steeper than this (degrees from flat) are walls, not ground.
    float slopeLimit = 45;
    /// Gap kept between the capsule and what it stops at, in world units.
    float skinWidth = 0.02f;

    /// Moves by `motion` (world units), stopping at obstacles and sliding along them.
    unsigned Move(Vec3 motion);
    /// Touched ground during the last Move.
    bool IsGrounded() const { return grounded_; }
    /// World units per second of the last Move, over the frame time.
    Vec3 Velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace engine
