#pragma once
// What a component hears when colliders touch. Mix `CollisionHandler` into a component: its hooks run
// after the physics step that found the contact, on the collider's object and on its body's object.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Object;

struct ContactPoint {
    Vec3 point{0};
    Vec3 normal{0};  // points from the other collider towards the one hearing it
    float separation = 0;
};

struct Collision {
    Ref<Collider> thisCollider;  // ours, possibly on a child of our body
    Ref<Collider> collider;      // the other one, possibly on a child of its body
    Ref<Rigidbody> rigidbody;    // the other's body; empty for static scenery
    Vec3 relativeVelocity{0};    // ours minus theirs, at the moment of the step
    std::vector<ContactPoint> contacts;

    /// The other collider's object.
    Object* Other() const;
};

class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// `other` is the collider that entered or left one of our triggers, or the trigger we entered.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
