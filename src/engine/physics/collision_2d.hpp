#pragma once
// What a component hears when 2D colliders touch: mix `CollisionHandler2D` into it. The hooks run after
// the physics step that found the contact, on the collider's object and on its body's object.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Object;

struct ContactPoint2D {
    Vec2 point{0};
    Vec2 normal{0};  // points from the other collider towards the one hearing it
    float separation = 0;
};

struct Collision2D {
    Ref<Collider2D> thisCollider;
    Ref<Collider2D> collider;    // the other one
    Ref<Rigidbody2D> rigidbody;  // the other's body; empty for static scenery
    Vec2 relativeVelocity{0};    // ours minus theirs
    std::vector<ContactPoint2D> contacts;

    Object* Other() const;
};

class CollisionHandler2D {
public:
    virtual ~CollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
