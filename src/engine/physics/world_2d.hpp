#pragma once
// The 2D world over Box2D. Private to the physics folder: no public header includes this one.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Differences in plane poses below this are float noise.
inline constexpr float PLANE_POSE_EPSILON = 1e-5f;

/// An object's pose in the plane: x, y and the angle of its x axis in degrees.
Vec3 PlanePose(const Transform& t);
/// A world point in the frame of a body at `pose`.
Vec2 IntoFrame(Vec3 pose, Vec2 world);
bool Close(Vec3 a, Vec3 b);
void SetRotationFromAngle(Transform& t, float degrees);

struct Collider2DState {
    explicit Collider2DState(Collider2D& c) : owner(c) {}
    Collider2D& owner;
    uint64_t id = 0;
    bool registered = false;
    bool dirty = true;
    Rigidbody2D* body = nullptr;
    b2Body* ownBody = nullptr;  // static scenery gets a body of its own, placed by its transform
    std::vector<b2Fixture*> fixtures;
    Vec3 builtRelative{0};  // x, y and angle in the body's frame when the fixtures were made
    Vec3 builtScale{0};
    uint64_t placedVersion = ~uint64_t{0};
    bool moved = false;
};

struct Body2DState {
    explicit Body2DState(Rigidbody2D& r) : owner(r) {}
    Rigidbody2D& owner;
    bool registered = false;
    bool massDirty = true;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    uint64_t writtenVersion = ~uint64_t{0};
    Vec3 previous{0}, current{0};  // x, y, angle in degrees
    bool interpolate = false;
    bool hasMove = false, hasTurn = false;
    Vec2 movePosition{0};
    float moveRotation = 0;
    Vec2 frozenPosition{0};
};

class World2D {
public:
    static World2D& Get();

    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddBody(Rigidbody2D& r);
    void RemoveBody(Rigidbody2D& r);
    void ApplySettings(Rigidbody2D& r);

    void Sync();
    void Step(float seconds);
    void Interpolate(float alpha);

    Vec2 Gravity() const;
    void SetGravity(Vec2 g);
    b2World& Box2D() { return world_; }
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }

    static Collider2D* ColliderOf(const b2Fixture* f) {
        return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
    }
    static bool Queryable(const Collider2D& c, LayerMask mask, Triggers triggers);
    /// Whether a world point is inside, as of the last sync.
    static bool Contains(const Collider2D& c, Vec2 point);

private:
    World2D();
    void Resolve(Collider2DState& s);
    void Detach(Collider2DState& s);
    void BuildFixtures(Collider2DState& s);
    void PullBody(Body2DState& b);
    void UpdateMass(Body2DState& b);
    void CollectContacts();

    b2World world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    bool attachmentsDirty_ = true;
    uint64_t nextId_ = 0;

    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        std::vector<ContactPoint2D> contacts;  // normals towards a
        Vec2 relativeVelocity{0};
    };
    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs_;
};

}  // namespace engine::detail
