#include "hub/streets/hub_interactable_knicket.hpp"

#include "engine/scene/object.hpp"

namespace knickets {

void HubInteractableKnicket::Start() {
    if (!knicket) knicket = Host().Get<HubKnicket>();
}

void HubInteractableKnicket::Interact() {
    if (HubKnicket* figure = knicket.Get()) figure->Interact(!isCoin);
}

}  // namespace knickets
