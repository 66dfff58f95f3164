#pragma once
// A street prop that wiggles one of two ways when tapped, and may have a coin hidden in it.
#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

enum class HubObjectHeight : int { Tall = 0, Short = 1 };

class HubInteractableProp : public HubInteractableObject {
public:
    static constexpr const char* ANIM_INT = "Anim";
    static constexpr int NO_COIN = -1;

    HubObjectHeight hubObjectHeight = HubObjectHeight::Tall;
    bool coinLeft = true, coinRight = true;
    engine::Ref<engine::Object> coinSpawnTransform;
    int coin = NO_COIN;  // the hidden coin's number, or none

    void Interact() override;

private:
    /// The coin comes out once the prop's own wiggle has played.
    engine::Routine RevealCoin(int hidden);
};

}  // namespace knickets
