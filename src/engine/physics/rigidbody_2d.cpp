/*
 * Passes a 2D body component's settings, velocities and pushes on to its Box2D body, which the
 * shared world creates in OnEnable and destroys in OnDisable. The settings live in the component's
 * own fields, so they can change while there is no Box2D body: ApplySettings then returns early,
 * and AddBody applies them later. Velocity setters and force calls go through Ready first, so a
 * push meets the current mass and shape. Moves are just noted in the shared state and carried out
 * by the next World2D::Step.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using detail::FromB2;
using detail::ToB2;

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::Body2DState>(*this)) {}

// RemoveBody returns at once if OnDisable has already taken the body out, so running both is fine.
// It reads state_, which still exists here because members are destroyed after this body has run.
Rigidbody2D::~Rigidbody2D() {
    detail::World2D::Get().RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    Physics::Install();
    detail::World2D::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    detail::World2D::Get().RemoveBody(*this);
}

void Rigidbody2D::Ready() {
    // Mass and colliders changed since the last step: bring the body up to date before pushing it.
    if (state_->registered) detail::World2D::Get().Sync();
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    type_ = type;
    detail::World2D::Get().ApplySettings(*this);
}
// The floor keeps the mass above zero: SetMass(0) stores 1e-6. Box2D learns of the new mass in the
// next Sync, through UpdateMass.
void Rigidbody2D::SetMass(float kilograms) {
    mass_ = kilograms > 1e-6f ? kilograms : 1e-6f;
    state_->massDirty = true;
}
void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag < 0 ? 0 : drag;
    detail::World2D::Get().ApplySettings(*this);
}
void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    detail::World2D::Get().ApplySettings(*this);
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    detail::World2D::Get().ApplySettings(*this);
}
void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    detail::World2D::Get().ApplySettings(*this);
}
void Rigidbody2D::SetConstraints(unsigned constraints) {
    constraints_ = constraints;
    detail::World2D::Get().ApplySettings(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    return state_->body ? FromB2(state_->body->GetLinearVelocity()) : Vec2{0};
}
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Sync may move the body to a changed transform and rebuild its fixtures, so it has to come
    // before the velocity is set. With no Box2D body the value is dropped, not kept for later.
    Ready();
    if (state_->body && type_ != BodyType2D::Static) state_->body->SetLinearVelocity(ToB2(velocity));
}
float Rigidbody2D::AngularVelocity() const {
    return state_->body ? glm::degrees(state_->body->GetAngularVelocity()) : 0.f;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    Ready();
    if (state_->body && type_ != BodyType2D::Static) state_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

Vec2 Rigidbody2D::Position() const {
    if (state_->hasMove) return state_->movePosition;
    // A differing version means that someone moved the transform and the world has not pulled it
    // in yet, so the transform is newer. With equal versions the transform may show a pose between
    // two steps, and the body has the true one.
    if (!state_->body || Xform().Version() != state_->writtenVersion) return Vec2(Xform().Position());
    return FromB2(state_->body->GetPosition());
}

float Rigidbody2D::Rotation() const {
    if (state_->hasTurn) return state_->moveRotation;
    if (!state_->body || Xform().Version() != state_->writtenVersion) {
        // Measures the turn by where the x axis points, as PlanePose does. The result lies within
        // -180 to 180, so a turn of 270 reads as -90.
        const Vec3 x = Xform().Rotation() * Vec3{1, 0, 0};
        return glm::degrees(std::atan2(x.y, x.x));
    }
    return glm::degrees(state_->body->GetAngle());
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Position() includes earlier moves since the step, so moves made from it add up.
    state_->movePosition = position;
    // Step clears the flag once it has used the target. From x = 0, two calls with Position() + 1
    // before a step leave the target at 2.
    state_->hasMove = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    state_->moveRotation = degrees;
    state_->hasTurn = true;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    Ready();
    if (!state_->body || type_ != BodyType2D::Dynamic) return;
    // A force acts over the coming step, an impulse changes the velocity at once. On a 1 kg body
    // with steps of 0.02 s, a force of 10 adds 0.2 to the speed and an impulse of 10 adds 10.
    if (mode == ForceMode2D::Force)
        state_->body->ApplyForceToCenter(ToB2(force), true);
    else
        state_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    Ready();
    // Pushes on kinematic and static bodies are dropped. On a dynamic one, a push whose line
    // misses the centre of mass turns it as well.
    if (!state_->body || type_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        state_->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        state_->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    Ready();
    if (!state_->body || type_ != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force)
        state_->body->ApplyTorque(torque, true);
    else
        state_->body->ApplyAngularImpulse(torque, true);
}

}  // namespace engine
