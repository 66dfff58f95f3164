#pragma once
// The 3D world over Bullet. Private to the physics folder: no public header includes this one.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine::detail {

// Collision groups: solids touch solids; triggers are found by our own overlap tests; casts see both.
inline constexpr int GROUP_SOLID = 1;
inline constexpr int GROUP_TRIGGER = 2;
inline constexpr int GROUP_QUERY = 4;
// What a btCollisionObject's user index says it belongs to.
inline constexpr int OWNER_COLLIDER = 1;
inline constexpr int OWNER_BODY = 2;

struct ColliderState {
    explicit ColliderState(Collider& c) : owner(c) {}
    Collider& owner;
    uint64_t id = 0;
    bool registered = false;
    bool shapeDirty = true;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // when it stands alone: scenery, triggers, walkers
    Rigidbody* body = nullptr;                  // the body it belongs to, also for a trigger on a body
    bool inCompound = false;
    Vec3 builtScale{0};
    uint64_t placedVersion = ~uint64_t{0};
    bool placed = false;
    bool moved = false;  // moved by its transform since it was first placed
};

struct BodyState {
    explicit BodyState(Rigidbody& r) : owner(r) {}
    Rigidbody& owner;
    bool registered = false;
    bool shapeDirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // keeps a body with no colliders in the world
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;
    uint64_t writtenVersion = ~uint64_t{0};
    Vec3 previousPosition{0}, currentPosition{0};
    Quat previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
    bool interpolate = false;
    bool hasMove = false, hasTurn = false;
    Vec3 movePosition{0};
    Quat moveRotation{1, 0, 0, 0};
    Vec3 force{0}, torque{0};
};

btVector3 ToBt(Vec3 v);
Vec3 FromBt(const btVector3& v);
btQuaternion ToBt(Quat q);
Quat FromBt(const btQuaternion& q);

/// A collider's or body's pose from its transform, with a local offset (a collider's centre).
btTransform PoseOf(const Transform& t, Vec3 localOffset);
Vec3 CenterOf(const Collider& c);
/// Equal within float noise from round trips.
bool SamePose(const btTransform& a, const btTransform& b);
/// One object is the other or holds it.
bool Related(const Object& a, const Object& b);

class World3D {
public:
    static World3D& Get();

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& r);
    void RemoveBody(Rigidbody& r);
    void MarkAttachmentsDirty() { attachmentsDirty_ = true; }

    /// Brings shapes, attachments and poses up to date with the scene.
    void Sync();
    void Step(float seconds);
    void Interpolate(float alpha);

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 g) { gravity_ = g; }

    btDiscreteDynamicsWorld& Bullet() { return *world_; }
    /// The collider behind a hit on an object, given the compound child index when there is one.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Collider* ColliderOf(const btCollisionObjectWrapper* wrap, int childIndex);
    /// Whether a cast may report this collider at all.
    static bool Castable(const Collider& c, LayerMask mask, Triggers triggers);

private:
    World3D();
    void Resolve(ColliderState& s);
    void Detach(ColliderState& s);
    void BuildShape(ColliderState& s);
    void RebuildBody(BodyState& b);
    void PlaceStandalone(ColliderState& s);
    void PullBody(BodyState& b);
    void CollectContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    bool attachmentsDirty_ = true;
    Vec3 gravity_{0, -9.81f, 0};
    uint64_t nextId_ = 0;

    struct Pair {
        Ref<Collider> a, b;  // for triggers, a is the trigger
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals towards a
        Vec3 relativeVelocity{0};            // a's minus b's
    };
    std::map<std::pair<uint64_t, uint64_t>, Pair> pairs_;
};

}  // namespace engine::detail
