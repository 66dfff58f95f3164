#pragma once
// One of the lockets hidden about the town's streets. Three of the twelve hiding places hold one; a
// tap finds it and shows which have been found.
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

class Locket : public HubInteractableObject {
public:
    static constexpr float GROW_SCALE = 1.2f;
    static constexpr float GROW_SECONDS = 0.5f;
    static constexpr float SHRINK_SECONDS = 0.2f;

    int locketLocationID = 0;  // which hiding place this is, 0 to 11

    void Start() override;
    void Interact() override;

private:
    bool found_ = false;  // one tap finds it; the shrink must not be started twice
};

}  // namespace knickets
