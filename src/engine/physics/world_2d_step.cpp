// The 2D step: moves in, the simulation, poses out.
#include <algorithm>

#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine::detail {

namespace {
// Box2D's solver passes per step; its manual's suggested values.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
}  // namespace

// Carries a transform that was moved from outside over to the Box2D body. writtenVersion is the
// version after the world's own last write, so an equal one means that nobody else has touched it.
void World2D::PullBody(Body2DState& b) {
    Transform& t = b.owner.Xform();
    if (t.Version() == b.writtenVersion) return;
    const Vec3 pose = PlanePose(t);
    b.body->SetTransform(b2Vec2(pose.x, pose.y), glm::radians(pose.z));
    // With both poses equal, drawing does not glide across the jump. Frozen axes are anchored at
    // the new place as well.
    b.previous = b.current = pose;
    b.frozenPosition = Vec2(pose);
    b.writtenVersion = t.Version();
    b.interpolate = false;
}

// The order matters: attachments decide which body owns a fixture, and bodies are pulled before
// the fixtures are compared with them. Mass comes last because BuildFixtures marks it dirty.
void World2D::Sync() {
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (Collider2D* c : std::vector<Collider2D*>(colliders_)) Resolve(*c->state_);
    }
    for (Rigidbody2D* r : bodies_) PullBody(*r->state_);
    for (Collider2D* c : colliders_) {
        Collider2DState& s = *c->state_;
        const Transform& t = c->Xform();
        if (s.dirty || s.builtScale != t.LossyScale()) {
            BuildFixtures(s);
        } else if (s.body) {
            const Vec3 bodyPose = PlanePose(s.body->Xform());
            const Vec3 pose = PlanePose(t);
            // Fixtures are fixed to their body, so a child that moved relative to it needs new
            // ones. Moving along with the body leaves the relative pose as it was and costs
            // nothing.
            if (!Close(Vec3{IntoFrame(bodyPose, Vec2(pose)), pose.z - bodyPose.z}, s.builtRelative)) BuildFixtures(s);
        }
        if (s.ownBody && s.placedVersion != t.Version()) {
            const Vec3 pose = PlanePose(t);
            const b2Vec2 before = s.ownBody->GetPosition();
            // A new version alone is not a move, since the transform may have been set to the pose
            // it already had.
            if (!Close(Vec3{FromB2(before), s.ownBody->GetAngle()}, Vec3{pose.x, pose.y, glm::radians(pose.z)}))
                s.moved = true;
            s.ownBody->SetTransform(b2Vec2(pose.x, pose.y), glm::radians(pose.z));
            s.placedVersion = t.Version();
        }
    }
    for (Rigidbody2D* r : bodies_)
        if (r->state_->massDirty) UpdateMass(*r->state_);
}

void World2D::Step(float dt) {
    Sync();
    struct Saved {
        b2Vec2 velocity;
        float spin;
    };
    std::vector<Saved> saved(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body2DState& b = *bodies_[i]->state_;
        b2Body& body = *b.body;
        // Kept from before the moves below replace them, so that kinematic bodies get their own
        // velocities back after the step.
        saved[i] = {body.GetLinearVelocity(), body.GetAngularVelocity()};
        const bool kinematic = body.GetType() == b2_kinematicBody;
        if (b.hasMove) {
            // A kinematic body travels to its target during the step, so it pushes what it meets.
            // Going from x = 1 to 1.5 in 0.02 s takes a velocity of 25. Other bodies are put at
            // the target directly.
            if (kinematic)
                body.SetLinearVelocity(ToB2((b.movePosition - FromB2(body.GetPosition())) / dt));
            else
                body.SetTransform(ToB2(b.movePosition), body.GetAngle());
            // Without this, a frozen axis would pull the body back to its old anchor after the
            // step.
            b.frozenPosition = b.movePosition;
        }
        if (b.hasTurn) {
            const float target = glm::radians(b.moveRotation);
            if (kinematic)
                body.SetAngularVelocity((target - body.GetAngle()) / dt);
            else
                body.SetTransform(body.GetPosition(), target);
        }
    }
    world_.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& r = *bodies_[i];
        Body2DState& b = *r.state_;
        b2Body& body = *b.body;
        if (body.GetType() == b2_kinematicBody) {
            // The velocity set for the move was meant for one step; left in place, it would carry
            // the body on past its target.
            if (b.hasMove) body.SetLinearVelocity(saved[i].velocity);
            if (b.hasTurn) body.SetAngularVelocity(saved[i].spin);
        }
        // Box2D can lock turning but not single position axes, so movement along a frozen axis is
        // undone after the step and its velocity set to zero.
        if (r.constraints_ & FREEZE_2D_POSITION) {
            b2Vec2 p = body.GetPosition(), v = body.GetLinearVelocity();
            if (r.constraints_ & FREEZE_2D_POSITION_X) p.x = b.frozenPosition.x, v.x = 0;
            if (r.constraints_ & FREEZE_2D_POSITION_Y) p.y = b.frozenPosition.y, v.y = 0;
            body.SetTransform(p, body.GetAngle());
            body.SetLinearVelocity(v);
        }
        b.hasMove = b.hasTurn = false;
        const Vec3 pose{FromB2(body.GetPosition()), glm::degrees(body.GetAngle())};
        // A body that has just come to rest takes one more pass, which makes previous equal to
        // current and switches interpolation off.
        if (Close(pose, b.current) && !b.interpolate) continue;
        b.previous = b.current;
        b.current = pose;
        b.interpolate = !Close(b.previous, b.current);
        Transform& t = r.Xform();
        t.SetPosition(Vec3{pose.x, pose.y, t.Position().z});
        if (std::abs(b.previous.z - pose.z) > PLANE_POSE_EPSILON) SetRotationFromAngle(t, pose.z);
        // Marks this write as the world's own; otherwise the next PullBody would take it for a
        // move from outside.
        b.writtenVersion = t.Version();
    }
    CollectContacts();
}

// Alpha 0 shows the previous pose and 1 the current one: between x = 2 and x = 4, 0.25 shows 2.5.
// The simulation's pose is not touched.
void World2D::Interpolate(float alpha) {
    for (Rigidbody2D* r : bodies_) {
        Body2DState& b = *r->state_;
        if (!b.interpolate) continue;
        Transform& t = r->Xform();
        // Someone moved the transform after the step. Their pose stays, and the next Sync pulls it
        // in.
        if (t.Version() != b.writtenVersion) continue;
        const Vec3 pose = glm::mix(b.previous, b.current, alpha);
        t.SetPosition(Vec3{pose.x, pose.y, t.Position().z});
        if (std::abs(b.previous.z - b.current.z) > PLANE_POSE_EPSILON) SetRotationFromAngle(t, pose.z);
        b.writtenVersion = t.Version();
    }
}

}  // namespace engine::detail
