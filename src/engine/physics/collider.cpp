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
    state_->shapeDirty = true;
    if (state_->registered) {
        // Taken out and put back, so that a trigger turning solid joins its body at once.
        auto& world = detail::World3D::Get();
        world.RemoveCollider(*this);
        world.AddCollider(*this);
    }
}

Object* Collision::Other() const {
    return collider ? &collider->Host() : nullptr;
}
Object& RaycastHit::HitObject() const {
    return collider->Host();
}

}  // namespace engine
