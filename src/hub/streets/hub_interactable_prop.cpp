#include "hub/streets/hub_interactable_prop.hpp"

#include "engine/core/random.hpp"

namespace knickets {

void HubInteractableProp::Interact() {
    if (engine::Animator* anim = animator.Get()) anim->SetInt(ANIM_INT, engine::Random::Range(0, 2));
    HubInteractableObject::Interact();
}

}  // namespace knickets
