#pragma once
// A shop in a street. A tap pans the camera to it and opens its game, or, while the shop is still
// locked, pans there and offers to unlock it; once bought, the shop opens by itself.
#include "engine/core/math.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scene.hpp"
#include "framework/core/scenes.hpp"
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

class HubInteractableBuilding : public HubInteractableObject {
public:
    static constexpr float SQUASH_SECONDS = 0.8f;
    static constexpr float OPEN_AFTER_UNLOCK_SECONDS = 1;
    static constexpr engine::Vec3 UNLOCK_EFFECT_OFFSET{0, 0, 10};         // in front of the interface camera
    static constexpr const char* UNLOCK_SOUND = "Audio/Effects/success";  // the power-up fanfare
    static constexpr const char* UNLOCK_EFFECT_PARENT = "UI_Camera";

    Scenes game = Scenes::None;
    float squashPercentage = 0.04f;
    engine::Vec3 squashAmount{0};
    bool squashes = false;
    engine::TemplateBuilder unlockParticleEffect;

    Scenes Game() const { return game; }
    void Wake() override;
    void Interact() override;
    /// Squashes under the finger as it presses.
    void OnPointerDown(engine::PointerEvent& e) override;
    /// Answers a tap at once, before the camera sets off.
    void Acknowledge();
    void SquashObject();
    void LoopSquashObject(int times);

private:
    void ShowUnlockPanel();
    void OnUnlocked();
    engine::Routine Squash(int times);
    engine::Routine OpenAfterUnlock();
};

}  // namespace knickets
