// The step itself: forces in, the simulation, poses out, then who touches whom.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/contact_delivery.hpp"
#include "engine/physics/world_3d.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {
// Contacts further apart than this (metres) are near misses, not touches.
constexpr float TOUCH_TOLERANCE = 0.01f;
}  // namespace

// Runs one step of dt seconds in a fixed order: queued moves and forces go into Bullet, the world
// advances, new poses go back to the transforms, and contacts are gathered last, from the poses
// the step ended with.
void World3D::Step(float dt) {
    Sync();
    for (Rigidbody* r : bodies_) {
        BodyState& b = *r->state_;
        btRigidBody& body = *b.body;
        // Set afresh on each step, so a change to gravity_, useGravity_ or kinematic_ takes effect
        // at the next one.
        body.setGravity(r->useGravity_ && !r->kinematic_ ? ToBt(gravity_) : btVector3(0, 0, 0));
        if (b.hasMove || b.hasTurn) {
            // A move and a turn can be asked for separately, so this starts from the present pose
            // and replaces only the requested part.
            btTransform pose = body.getWorldTransform();
            if (b.hasMove) pose.setOrigin(ToBt(b.movePosition));
            if (b.hasTurn) pose.setRotation(ToBt(b.moveRotation));
            body.setWorldTransform(pose);
            // Kinematic bodies keep the old pose here, so that the step gives them the speed of the move.
            if (!r->kinematic_) body.setInterpolationWorldTransform(pose);
            b.interpolate = true;
        }
        if (!r->kinematic_) {
            body.applyCentralForce(ToBt(b.force));
            body.applyTorque(ToBt(b.torque));
        }
        // Cleared for kinematic bodies too; otherwise force gathered while kinematic would be
        // released at once when the body turns dynamic.
        b.force = b.torque = Vec3{0};
    }
    // With zero substeps Bullet takes a single step of exactly dt and carries no leftover time;
    // blending between steps is left to Interpolate.
    world_->stepSimulation(dt, 0, dt);
    for (Rigidbody* r : bodies_) {
        BodyState& b = *r->state_;
        btRigidBody& body = *b.body;
        if (!r->kinematic_) {
            // The factor zeroes locked axes. Dividing, rather than subtracting, keeps strong drag
            // from reversing the motion: drag 2 at dt 0.02 divides the speed by 1.04, and drag 100
            // by 3.
            body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor() / (1 + dt * r->drag_));
            body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor() / (1 + dt * r->angularDrag_));
            b.interpolate = true;
        } else if (!b.hasMove && !b.hasTurn) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        }
        b.hasMove = b.hasTurn = false;
        if (!b.interpolate) continue;
        const btTransform& pose = body.getWorldTransform();
        // The last pose shifts down before the new one is read, giving Interpolate its two ends.
        b.previousPosition = b.currentPosition;
        b.previousRotation = b.currentRotation;
        b.currentPosition = FromBt(pose.getOrigin());
        b.currentRotation = FromBt(pose.getRotation());
        Transform& t = r->Xform();
        t.SetPosition(b.currentPosition);
        t.SetRotation(b.currentRotation);
        // Taken after both setters, so a different version later means that something else moved
        // the transform.
        b.writtenVersion = t.Version();
        // A kinematic body needs one more step after its move to settle: moving from 0 to 5 leaves
        // previous 0 and current 5, the next step makes both 5, and interpolation stops.
        if (r->kinematic_ && b.previousPosition == b.currentPosition && b.previousRotation == b.currentRotation)
            b.interpolate = false;
    }
    // Standalone objects follow their transforms, so they are placed only after the bodies have
    // written theirs.
    for (Collider* c : colliders_)
        if (c->state_->object) PlaceStandalone(*c->state_);
    // Those placements happened outside the simulation, so the broadphase boxes are refreshed
    // before the trigger tests search them.
    world_->updateAabbs();
    CollectContacts();
}

// Blends transforms between the last two step poses and leaves the Bullet bodies alone: x from 1
// to 2 at alpha 0.25 shows 1.25.
void World3D::Interpolate(float alpha) {
    for (Rigidbody* r : bodies_) {
        BodyState& b = *r->state_;
        if (!b.interpolate) continue;
        Transform& t = r->Xform();
        if (t.Version() != b.writtenVersion) continue;  // moved by hand since the step: leave it
        if (b.previousPosition == b.currentPosition && b.previousRotation == b.currentRotation) continue;
        t.SetPosition(glm::mix(b.previousPosition, b.currentPosition, alpha));
        t.SetRotation(glm::slerp(b.previousRotation, b.currentRotation, alpha));
        // Stamped again, or the next call would take this write for a move by hand.
        b.writtenVersion = t.Version();
    }
}

namespace {

// Gathers the colliders touching one object. Bullet reports a result per contact point and may put
// the probed object on either side, hence the selfFirst test and the search for duplicates.
struct TriggerProbe : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<Collider*> found;
    explicit TriggerProbe(const btCollisionObject* s) : self(s) {
        m_collisionFilterGroup = GROUP_QUERY;
        m_collisionFilterMask = GROUP_SOLID | GROUP_TRIGGER;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        if (cp.getDistance() > TOUCH_TOLERANCE) return 0;
        const bool selfFirst = w0->getCollisionObject() == self;
        Collider* other = selfFirst ? World3D::ColliderOf(w1, i1) : World3D::ColliderOf(w0, i0);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

}  // namespace

// Builds this step's touching pairs from Bullet's manifolds and from trigger probes, then compares
// them with pairs_ to tell Enter, Stay and Exit apart.
void World3D::CollectContacts() {
    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    auto velocityAt = [](Collider& c, Vec3 point) {
        Rigidbody* r = c.state_->body;
        if (!r || !r->state_->body) return Vec3{0};
        const btRigidBody& b = *r->state_->body;
        // Bullet wants the point as an offset from the centre of mass, so that spin adds to the
        // linear velocity.
        return FromBt(b.getVelocityInLocalPoint(ToBt(point) - b.getCenterOfMassPosition()));
    };

    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            // Distance is negative when shapes overlap: -0.002 is kept, a gap of 0.015 is skipped.
            if (pt.getDistance() > TOUCH_TOLERANCE) continue;
            Collider* a = ColliderOf(manifold->getBody0(), pt.m_index0);
            Collider* b = ColliderOf(manifold->getBody1(), pt.m_index1);
            if (!a || !b || a == b || a->IsTrigger() || b->IsTrigger()) continue;
            // The lower id comes first, so a pair keeps one key whichever order Bullet lists it
            // in. Ids 7 and 3 become {3, 7}, with the normal reversed and the point taken from the
            // other surface to match.
            bool flip = a->state_->id > b->state_->id;
            if (flip) std::swap(a, b);
            Pair& pair = now[{a->state_->id, b->state_->id}];
            pair.a = a;
            pair.b = b;
            // Bullet's normal points from body1 to body0.
            const Vec3 normal = FromBt(pt.m_normalWorldOnB) * (flip ? -1.f : 1.f);
            const Vec3 point = FromBt(flip ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
            pair.contacts.push_back({point, normal, float(pt.getDistance())});
            // Contacts from several manifolds add up in one pair, while the velocity is that of
            // the last point read.
            pair.relativeVelocity = velocityAt(*a, point) - velocityAt(*b, point);
        }
    }

    for (Collider* t : colliders_) {
        ColliderState& s = *t->state_;
        if (!t->IsTrigger() || !s.object) continue;
        TriggerProbe probe(s.object.get());
        world_->contactTest(s.object.get(), probe);
        for (Collider* other : probe.found) {
            ColliderState& o = *other->state_;
            // The trigger with the lower id keeps the pair: of 3 and 8, only the probe of 3
            // records it. Against a solid the trigger's id leads the key, whichever is lower.
            if (other == t || (other->IsTrigger() && o.id < s.id)) continue;  // two triggers meet once
            // The null test matters: two colliders without bodies would otherwise count as sharing
            // one.
            if (s.body && s.body == o.body) continue;
            if (Related(t->Host(), other->Host())) continue;
            // Two pieces of scenery that never moved have nothing to say to each other.
            const bool moving = s.body || o.body || s.moved || o.moved || dynamic_cast<CharacterController*>(other);
            if (!moving) continue;
            Pair& pair = now[{s.id, o.id}];
            pair.a = t;
            pair.b = other;
            pair.trigger = true;
        }
    }

    std::vector<ContactEvent> events;
    for (auto& [key, pair] : now) {
        const bool known = pairs_.count(key) > 0;
        events.push_back({known ? ContactPhase::Stay : ContactPhase::Enter, pair.a, pair.b, pair.trigger, pair.contacts,
                          pair.relativeVelocity});
    }
    // A pair that has ended reports no contacts and the relative velocity stored when it last
    // touched.
    for (auto& [key, pair] : pairs_)
        if (!now.count(key))
            events.push_back({ContactPhase::Exit, pair.a, pair.b, pair.trigger, {}, pair.relativeVelocity});
    pairs_ = std::move(now);
    // Delivery waits until pairs_ holds the new state, so neither map is being walked while
    // Deliver runs.
    for (const ContactEvent& e : events) Deliver(e);
}

}  // namespace engine::detail
