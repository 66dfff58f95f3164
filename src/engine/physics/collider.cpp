#include "engine/physics/collider.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/world_3d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>(*this)) {}

Collider::~Collider() {
    detail::World3D::Get().RemoveCollider(*this);
}

void Collider::OnEnable() {
    Physics::Install();
    detail::World3D::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    detail::World3D::Get().RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return state_->registered ? state_->body : nullptr;
}

void Collider::Rebuild() {
    // Built again at the next step or cast; what it touches stays known, so a resize is not a new entry.
    state_->shapeDirty = true;
}

Object* Collision::Other() const {
    return collider ? &collider->Host() : nullptr;
}
Object& RaycastHit::HitObject() const {
    return collider->Host();
}

}  // namespace engine
