#pragma once
// The Hushlets street's marker on the town map: grey and padlocked until the three lockets are found,
// then it lights up, drops its padlock and leads into the street like any other marker.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "hub/town/hub_interactable_overworld.hpp"

namespace knickets {

class HubInteractableHushletsOverworld : public HubInteractableOverworld {
public:
    static constexpr float LOCK_GROW = 1.2f;
    static constexpr float LOCK_GROW_SECONDS = 0.5f;
    static constexpr float COLOUR_SECONDS = 1;
    static constexpr float LOCK_SHRINK_SECONDS = 0.2f;

    engine::Ref<engine::Object> streetSprite;  // what is greyed while locked: every renderer under it
    engine::Ref<engine::Object> lockedSpriteGO, unlockParticleGO;
    engine::Color lockedColor{0.5f, 0.5f, 0.56f, 1};

    void Start() override;
    void Interact() override;
    void UnlockStreet();
    static bool StreetUnlocked();

private:
    /// Shades the street's look between `lockedColor` (0) and its own colours (1).
    void Tint(float t);
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> looks_;
};

}  // namespace knickets
