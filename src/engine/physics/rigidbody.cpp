/*
 * Keeps a component's physics settings and passes them on to a Bullet body held in its state.
 * Changes to mass, constraints or kinematic mode mark the state dirty, and Ready syncs the world
 * before velocities or forces reach the body. Continuous forces add up in the state, while
 * impulses act on the body at once. MovePosition and MoveRotation leave a pending target, whereas
 * SetPosition and SetRotation drop that target and write the transform.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/world_3d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using detail::FromBt;
using detail::ToBt;

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>(*this)) {}

Rigidbody::~Rigidbody() {
    detail::World3D::Get().RemoveBody(*this);
}

// The first body to be enabled also gets the physics systems installed.
void Rigidbody::OnEnable() {
    Physics::Install();
    detail::World3D::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    detail::World3D::Get().RemoveBody(*this);
}

// An unregistered body is left as it is, so callers still have to check state_->body for null
// afterwards.
void Rigidbody::Ready() {
    // Mass, shape and constraints changed since the last step: bring the body up to date before using it.
    if (state_->shapeDirty && state_->registered) detail::World3D::Get().Sync();
}

void Rigidbody::SetMass(float kilograms) {
    // Keeps mass above zero. Written this way round, the test also sends NaN to the lower bound.
    mass_ = kilograms > 1e-6f ? kilograms : 1e-6f;
    state_->shapeDirty = true;
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same mode again must not reach the lines below, which would stop a moving body.
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    state_->shapeDirty = true;
    if (state_->body) {
        state_->body->setLinearVelocity(btVector3(0, 0, 0));
        state_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
}

void Rigidbody::SetConstraints(unsigned constraints) {
    constraints_ = constraints;
    state_->shapeDirty = true;
}

Vec3 Rigidbody::Velocity() const {
    return state_->body ? FromBt(state_->body->getLinearVelocity()) : Vec3{0};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    Ready();
    // The linear factor removes motion along locked axes: a factor of (1, 0, 1) turns (3, 5, 2)
    // into (3, 0, 2).
    if (state_->body && !kinematic_) state_->body->setLinearVelocity(ToBt(velocity) * state_->body->getLinearFactor());
}

Vec3 Rigidbody::AngularVelocity() const {
    return state_->body ? FromBt(state_->body->getAngularVelocity()) : Vec3{0};
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    Ready();
    if (state_->body && !kinematic_)
        state_->body->setAngularVelocity(ToBt(radiansPerSecond) * state_->body->getAngularFactor());
}

// A pending move comes first. Next comes the transform, if there is no body or the transform has
// changed since the version noted in the state. Otherwise the body's own position is used, which
// can differ from the interpolated one being drawn.
Vec3 Rigidbody::Position() const {
    if (state_->hasMove) return state_->movePosition;
    if (!state_->body || Xform().Version() != state_->writtenVersion) return Xform().Position();
    return FromBt(state_->body->getWorldTransform().getOrigin());
}

Quat Rigidbody::Rotation() const {
    if (state_->hasTurn) return state_->moveRotation;
    if (!state_->body || Xform().Version() != state_->writtenVersion) return Xform().Rotation();
    return FromBt(state_->body->getWorldTransform().getRotation());
}

void Rigidbody::SetPosition(Vec3 position) {
    // Without this, Position() would go on returning the old target.
    state_->hasMove = false;
    Xform().SetPosition(position);
}

void Rigidbody::SetRotation(Quat rotation) {
    state_->hasTurn = false;
    Xform().SetRotation(rotation);
}

void Rigidbody::MovePosition(Vec3 position) {
    // Position() already includes earlier moves since the step, so moves made from it add up.
    state_->movePosition = position;
    // Two calls that each add 1 to Position() from x 0 leave the target at x 2.
    state_->hasMove = true;
}

void Rigidbody::MoveRotation(Quat rotation) {
    state_->moveRotation = rotation;
    state_->hasTurn = true;
}

// For a mass of 2, an Acceleration of 10 adds a force of 20, and a VelocityChange of 3 applies an
// impulse of 6. Kinematic bodies ignore all modes.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Ready();
    if (kinematic_ || !state_->body) return;
    switch (mode) {
        case ForceMode::Force:
            state_->force += force;
            break;
        case ForceMode::Acceleration:
            state_->force += force * mass_;
            break;
        case ForceMode::Impulse:
            state_->body->applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            state_->body->applyCentralImpulse(ToBt(force * mass_));
            break;
    }
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (kinematic_ || !state_->body) return;
    AddForce(force, mode);
    // The lever arm runs from Position() to the point. A force of (1, 0, 0) applied 1 above it
    // gives a torque of (0, 0, -1).
    AddTorque(glm::cross(worldPoint - Position(), force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    Ready();
    if (kinematic_ || !state_->body) return;
    btRigidBody& b = *state_->body;
    // Torques that ignore mass are scaled by the body's inertia, so that they give the same turn to any body.
    auto inertiaScaled = [&](Vec3 t) {
        // Inertia is diagonal only in the body's local frame, so the torque is turned into that
        // frame, divided by the inverse inertia and turned back. An inverse of 0.25 makes 2 into
        // 8, and an axis with inverse 0 can't turn and gets 0.
        const btVector3 local = b.getInvInertiaDiagLocal();
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        btVector3 l = basis.transpose() * ToBt(t);
        for (int i = 0; i < 3; ++i) l[i] = local[i] > 0 ? l[i] / local[i] : 0;
        return FromBt(basis * l);
    };
    switch (mode) {
        case ForceMode::Force:
            state_->torque += torque;
            break;
        case ForceMode::Acceleration:
            state_->torque += inertiaScaled(torque);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            b.applyTorqueImpulse(ToBt(inertiaScaled(torque)));
            break;
    }
}

// Strength falls off with distance from the real centre, while the push is aimed from a point
// lowered by upwards, which adds lift. At distance 4 in a radius of 10, 0.6 of the force remains.
// A radius of 0 or less means no limit and no falloff.
void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    const Vec3 position = Position();
    const Vec3 from = center - Vec3{0, upwards, 0};
    const float distance = glm::distance(position, center);
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    Vec3 direction = Normalized(position - from);
    // A body exactly at the lowered centre has no direction away from it, so it is pushed straight
    // up.
    if (direction == Vec3{0}) direction = Vec3{0, 1, 0};
    AddForce(direction * force * falloff, mode);
}

}  // namespace engine
