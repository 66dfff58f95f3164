/*
 * Mirrors the scene's 3D colliders and bodies in a Bullet world. A plain collider at or below a
 * registered Rigidbody becomes a child of that body's compound shape, while triggers, meshes,
 * character controllers and colliders without a body get a collision object of their own. Resolve
 * chooses between the two, Detach undoes either, and BuildShape makes the shape with the scale
 * worked in. Sync then brings everything up to date in stages, each relying on the ones before.
 * User indices and pointers set on the Bullet objects lead ColliderOf back to the collider.
 */
#include "engine/physics/world_3d.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "engine/physics/character_controller.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {

// Relative moves of a child collider below this are noise from float round trips.
constexpr float POSE_EPSILON = 1e-5f;
constexpr int CONTACT_POOL = 256;

// Two touching materials share the average of their bounce and grip, whatever their order.
bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
    const Collider* a = World3D::ColliderOf(w0, index0);
    const Collider* b = World3D::ColliderOf(w1, index1);
    // False tells Bullet that the callback changed nothing, so its own mix stays. Otherwise
    // friction of 0.2 against 0.6 gives 0.4, whichever comes first.
    if (!a || !b) return false;
    cp.m_combinedFriction = (a->Material().friction + b->Material().friction) / 2;
    cp.m_combinedRestitution = (a->Material().bounciness + b->Material().bounciness) / 2;
    return true;
}

}  // namespace

// A Bullet pose has no scale. The scale reaches the offset through TransformPoint, so (1, 0, 0) at
// scale 2 shifts by 2, and BuildShape works it into the shape itself.
btTransform PoseOf(const Transform& t, Vec3 localOffset) {
    return btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(localOffset)));
}

// Other kinds, such as meshes, have no centre of their own and sit at the object's origin.
Vec3 CenterOf(const Collider& c) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return box->Center();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return sphere->Center();
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) return capsule->Center();
    return Vec3{0};
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so turns below roughly half a degree count as
// equal.
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < POSE_EPSILON * POSE_EPSILON &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - POSE_EPSILON;
}

// True along one line of ancestors; two siblings are not related.
bool Related(const Object& a, const Object& b) {
    return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
// The Quat constructor takes w first and Bullet takes it last, so the components cannot be passed
// in the same order both ways.
Quat FromBt(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

World3D& World3D::Get() {
    // Never destroyed: colliders that outlive the frame loop may still leave it at exit.
    static World3D* world = new World3D;
    return *world;
}

World3D::World3D() {
    // The default pools hold 4096 contact manifolds and as many pair algorithms, a few megabytes touched at
    // once; a street has a few dozen bodies. A pool that runs out takes more from the heap, so nothing is lost.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = CONTACT_POOL;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = CONTACT_POOL;
    // The world keeps plain pointers to these four parts, so they are made before it and must live
    // as long as it does.
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(btVector3(0, 0, 0));  // each body gets its own, so that UseGravity can switch it
    // This callback is a global of Bullet's, shared by all worlds in the process. It runs for
    // contacts where an object has the custom material flag.
    gContactAddedCallback = MixMaterials;
}

Collider* World3D::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    // The user pointer's type depends on the index: a ColliderState here, a BodyState for a body.
    // Casting without checking the index would read the wrong type.
    if (object->getUserIndex() == OWNER_COLLIDER) return &static_cast<ColliderState*>(object->getUserPointer())->owner;
    if (object->getUserIndex() != OWNER_BODY) return nullptr;
    auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    // An index from outside the compound gives null. So does the placeholder sphere, which has no
    // user pointer.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

Collider* World3D::ColliderOf(const btCollisionObjectWrapper* wrap, int childIndex) {
    const btCollisionObject* object = wrap->getCollisionObject();
    // While testing a compound, Bullet may wrap the child shape itself. That shape names its
    // collider directly, and the index need not be a child index then.
    if (object->getUserIndex() == OWNER_BODY && wrap->getCollisionShape() != object->getCollisionShape())
        return static_cast<Collider*>(wrap->getCollisionShape()->getUserPointer());
    return ColliderOf(object, childIndex);
}

bool World3D::Castable(const Collider& c, LayerMask mask, Triggers triggers) {
    const int layer = c.Host().layer;
    if (layer == IGNORE_RAYCAST_LAYER || !(mask & LayerBit(layer))) return false;
    return triggers == Triggers::Collide || !c.IsTrigger();
}

void World3D::AddCollider(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.registered) return;
    s.registered = true;
    s.id = ++nextId_;
    // The first placement after registering must not count as a move.
    s.placed = false;
    s.moved = false;
    colliders_.push_back(&c);
    Resolve(s);
}

void World3D::RemoveCollider(Collider& c) {
    ColliderState& s = *c.state_;
    if (!s.registered) return;
    Detach(s);
    s.registered = false;
    std::erase(colliders_, &c);
    // Switching off is silent: no exit for what it was touching.
    std::erase_if(pairs_, [&](const auto& p) { return p.first.first == s.id || p.first.second == s.id; });
}

void World3D::AddBody(Rigidbody& r) {
    BodyState& b = *r.state_;
    if (b.registered) return;
    b.registered = true;
    b.compound = std::make_unique<btCompoundShape>();
    b.placeholder = std::make_unique<btSphereShape>(0.01f);
    // Keeps the compound from being empty while the body has no colliders. RebuildBody turns
    // contact response off for such a body.
    b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    btRigidBody::btRigidBodyConstructionInfo info(r.mass_, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(OWNER_BODY);
    b.body->setUserPointer(&b);
    // Without the flag, each addRigidBody would overwrite the body's gravity with the world's, and
    // RebuildBody adds it again each time.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.body->setActivationState(DISABLE_DEACTIVATION);
    const Transform& t = r.Xform();
    b.body->setWorldTransform(PoseOf(t, Vec3{0}));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.previousPosition = b.currentPosition = t.Position();
    b.previousRotation = b.currentRotation = t.Rotation();
    b.writtenVersion = t.Version();
    // The construction info gave no inertia and left out constraints and the kinematic setting;
    // the rebuild in the next Sync fills them in.
    b.shapeDirty = true;
    world_->addRigidBody(b.body.get(), GROUP_SOLID, GROUP_SOLID | GROUP_QUERY);
    bodies_.push_back(&r);
    attachmentsDirty_ = true;
}

void World3D::RemoveBody(Rigidbody& r) {
    BodyState& b = *r.state_;
    if (!b.registered) return;
    // Works on a copy because Detach erases from the list.
    for (Collider* c : std::vector<Collider*>(b.colliders)) Detach(*c->state_);
    // Triggers and meshes on the body are not in its list but still point at it. They have to let
    // go too, or PlaceStandalone would read a body that is gone.
    for (Collider* c : colliders_)
        if (c->state_->body == &r) Detach(*c->state_);
    // The world must release the body before it is freed, and the body goes before the compound it
    // points to.
    world_->removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.registered = false;
    std::erase(bodies_, &r);
    attachmentsDirty_ = true;
}

void World3D::Detach(ColliderState& s) {
    if (s.inCompound && s.body) {
        BodyState& b = *s.body->state_;
        // Out of the compound at once: the shape may be rebuilt or destroyed before the body is.
        if (b.compound && s.shape) b.compound->removeChildShape(s.shape.get());
        std::erase(b.colliders, &s.owner);
        b.shapeDirty = true;
    }
    // A standalone object leaves the world before it is freed, since the world holds a plain
    // pointer to it.
    if (s.object) {
        world_->removeCollisionObject(s.object.get());
        s.object.reset();
    }
    s.inCompound = false;
    s.body = nullptr;
}

void World3D::BuildShape(ColliderState& s) {
    const Collider& c = s.owner;
    const Vec3 scale = glm::abs(c.Xform().LossyScale());
    // Keeps the signs, because the checks in Resolve and Sync compare it with the signed scale.
    // The absolute one would make a mirrored object look changed each time.
    s.builtScale = c.Xform().LossyScale();
    s.mesh.reset();
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        // Bullet wants half extents: size 2 at scale 3 gives 3. The lower limit keeps a flat box
        // from having no thickness.
        s.shape = std::make_unique<btBoxShape>(ToBt(glm::max(box->Size() * scale / 2.f, Vec3{1e-4f})));
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        Vec3 a, b;
        float radius;
        capsule->WorldSegment(a, b, radius);
        // Bullet's capsule height runs between the centres of the end caps. A segment of length 1
        // with radius 0.5 makes a capsule 2 tall.
        s.shape = std::make_unique<btCapsuleShape>(std::max(radius, 1e-4f), glm::length(b - a));
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        s.shape = std::make_unique<btSphereShape>(std::max(sphere->WorldRadius(), 1e-4f));
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        s.mesh = std::make_unique<btTriangleMesh>();
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        // Indices left over after the last full triangle are ignored: 7 indices make 2 triangles.
        // An index past the vertices throws from at().
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            s.mesh->addTriangle(ToBt(v.at(idx[i]) * scale), ToBt(v.at(idx[i + 1]) * scale),
                                ToBt(v.at(idx[i + 2]) * scale));
        // The mesh shape refers to s.mesh instead of copying it, so the state holds both. Without
        // triangles there is nothing to build a tree over, and an empty shape takes its place.
        if (s.mesh->getNumTriangles() > 0)
            s.shape = std::make_unique<btBvhTriangleMeshShape>(s.mesh.get(), true);
        else
            s.shape = std::make_unique<btEmptyShape>();
    }
    s.shape->setUserPointer(&s.owner);
    s.shapeDirty = false;
}

void World3D::Resolve(ColliderState& s) {
    Collider& c = s.owner;
    Rigidbody* body = nullptr;
    for (Object* o = &c.Host(); o && !body; o = o->Parent())
        for (Rigidbody* r : o->GetAll<Rigidbody>())
            if (r->state_->registered) body = r;
    // A trigger must not become part of the body's solid shape, and Bullet's triangle mesh shape
    // is not meant for dynamic bodies. These stay objects of their own even below a body.
    const bool standalone =
        !body || c.IsTrigger() || dynamic_cast<MeshCollider*>(&c) || dynamic_cast<CharacterController*>(&c);
    if (s.shapeDirty || s.builtScale != c.Xform().LossyScale()) {
        // The compound or the standalone object still points at the old shape, so it has to let go
        // before BuildShape frees that shape.
        Detach(s);
        BuildShape(s);
    }
    // Nothing to do if the collider already hangs on the right body in the right way. The last
    // test catches a detached collider, which has no body and no object and must not pass for
    // finished scenery.
    if (s.body == body && s.inCompound == !standalone && (s.inCompound || s.object)) return;
    Detach(s);
    s.body = body;
    if (!standalone) {
        body->state_->colliders.push_back(&c);
        body->state_->shapeDirty = true;
        s.inCompound = true;
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserIndex(OWNER_COLLIDER);
    s.object->setUserPointer(&s);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags |= c.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // Walkers and triggers move by their transforms; plain scenery is static.
    flags |= dynamic_cast<CharacterController*>(&c) || body ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                            : btCollisionObject::CF_STATIC_OBJECT;
    s.object->setCollisionFlags(flags);
    s.object->setActivationState(DISABLE_DEACTIVATION);
    s.placed = false;
    PlaceStandalone(s);
    // Bullet pairs two objects when each one's mask has the other's group. Triggers accept the
    // query group alone, so solids and other triggers do not pair with them in the broadphase.
    if (c.IsTrigger())
        world_->addCollisionObject(s.object.get(), GROUP_TRIGGER, GROUP_QUERY);
    else
        world_->addCollisionObject(s.object.get(), GROUP_SOLID, GROUP_SOLID | GROUP_QUERY);
}

void World3D::PlaceStandalone(ColliderState& s) {
    const Transform& t = s.owner.Xform();
    btTransform pose;
    if (s.body) {
        // A trigger on a body rides on the body's true pose, not on the drawn one.
        const Transform& bt = s.body->Xform();
        const btTransform drawnBody = PoseOf(bt, Vec3{0});
        // Both poses are drawn ones, so the interpolation shift cancels. With the body drawn at x
        // = 9 but truly at 10, a trigger drawn at 9.5 is placed at 10.5.
        const btTransform relative = drawnBody.inverse() * PoseOf(t, CenterOf(s.owner));
        pose = s.body->state_->body->getWorldTransform() * relative;
    } else {
        // This shortcut is for colliders without a body. On a body, the true pose can change while
        // the collider's own transform stays as it was.
        if (s.placed && s.placedVersion == t.Version()) return;
        pose = PoseOf(t, CenterOf(s.owner));
    }
    if (s.placed && !SamePose(pose, s.object->getWorldTransform())) s.moved = true;
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    s.placedVersion = t.Version();
    s.placed = true;
    // Resolve places the object before adding it to the world, and until then it has no broadphase
    // handle to update.
    if (s.object->getBroadphaseHandle()) world_->updateSingleAabb(s.object.get());
}

void World3D::RebuildBody(BodyState& b) {
    Rigidbody& r = b.owner;
    // Bullet sorts a body by its flags when it is added, so a switch between kinematic and dynamic
    // needs it taken out and put back.
    world_->removeRigidBody(b.body.get());
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(0);
    const btTransform bodyPose = PoseOf(r.Xform(), Vec3{0});
    // Child i of the compound is now b.colliders[i], and PullBody relies on that. Detach can upset
    // the order, but it marks the shape dirty, which leads back here first.
    for (Collider* c : b.colliders) {
        const btTransform relative = bodyPose.inverse() * PoseOf(c->Xform(), CenterOf(*c));
        b.compound->addChildShape(relative, c->state_->shape.get());
    }
    if (b.colliders.empty()) b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    const bool dynamic = !r.kinematic_;
    btVector3 inertia(0, 0, 0);
    if (dynamic) b.compound->calculateLocalInertia(r.mass_, inertia);
    // Mass 0 gives a kinematic body infinite mass for the solver, so contacts do not push it.
    b.body->setMassProps(dynamic ? r.mass_ : 0, inertia);
    // Read after setMassProps, which sets or clears the static flag according to the mass.
    int flags = b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    b.body->updateInertiaTensor();
    const unsigned k = r.constraints_;
    // A factor of 0 cancels movement along that world axis: FREEZE_POSITION_Y alone gives (1, 0,
    // 1).
    b.body->setLinearFactor(
        btVector3(k & FREEZE_POSITION_X ? 0 : 1, k & FREEZE_POSITION_Y ? 0 : 1, k & FREEZE_POSITION_Z ? 0 : 1));
    b.body->setAngularFactor(
        btVector3(k & FREEZE_ROTATION_X ? 0 : 1, k & FREEZE_ROTATION_Y ? 0 : 1, k & FREEZE_ROTATION_Z ? 0 : 1));
    world_->addRigidBody(b.body.get(), GROUP_SOLID, GROUP_SOLID | GROUP_QUERY);
    b.shapeDirty = false;
}

void World3D::PullBody(BodyState& b) {
    const Transform& t = b.owner.Xform();
    if (t.Version() != b.writtenVersion) {
        // Someone moved the transform: the body goes where it was put.
        const btTransform pose = PoseOf(t, Vec3{0});
        b.body->setWorldTransform(pose);
        // Bullet works out a kinematic body's velocity from the gap between its interpolation pose
        // and its world pose. Setting both would make it push as if it stood still.
        if (!b.owner.kinematic_) b.body->setInterpolationWorldTransform(pose);
        b.previousPosition = b.currentPosition = t.Position();
        b.previousRotation = b.currentRotation = t.Rotation();
        b.writtenVersion = t.Version();
        b.interpolate = false;
        world_->updateSingleAabb(b.body.get());
    }
    // Children of the body may have moved relative to it.
    const btTransform drawnBody = PoseOf(t, Vec3{0});
    // While the shape is dirty the child indices need not match the list, so nothing is updated by
    // index.
    for (size_t i = 0; i < b.colliders.size() && !b.shapeDirty; ++i) {
        const Collider& c = *b.colliders[i];
        const btTransform relative = drawnBody.inverse() * PoseOf(c.Xform(), CenterOf(c));
        if (!SamePose(relative, b.compound->getChildTransform(int(i))))
            b.compound->updateChildTransform(int(i), relative);
    }
}

// Resolving may mark a body's shape dirty, so it comes before the rebuilds. The rebuilds restore
// the child order that PullBody needs, and standalone objects come last because those on a body
// read its pose.
void World3D::Sync() {
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (Collider* c : std::vector<Collider*>(colliders_)) Resolve(*c->state_);
    }
    for (Collider* c : colliders_) {
        ColliderState& s = *c->state_;
        // Catches colliders whose size or scale changed though no body came or went. Resolve then
        // builds the shape again and attaches it anew.
        if (s.shapeDirty || s.builtScale != c->Xform().LossyScale()) Resolve(s);
    }
    for (Rigidbody* r : bodies_)
        if (r->state_->shapeDirty) RebuildBody(*r->state_);
    for (Rigidbody* r : bodies_) PullBody(*r->state_);
    for (Collider* c : colliders_)
        if (c->state_->object) PlaceStandalone(*c->state_);
}

}  // namespace engine::detail
