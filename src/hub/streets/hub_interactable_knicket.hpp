#pragma once
// The tap on a strolling figure: it stops and performs, then walks on.
#include "engine/core/ref.hpp"
#include "hub/streets/hub_interactable_object.hpp"
#include "hub/streets/hub_knicket.hpp"

namespace knickets {

class HubInteractableKnicket : public HubInteractableObject {
public:
    engine::Ref<HubKnicket> knicket;
    bool isCoin = false;

    void Start() override;
    void Interact() override;
};

}  // namespace knickets
