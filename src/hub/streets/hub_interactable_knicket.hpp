#pragma once
// The tap on a strolling figure: it stops and performs, then walks on. Now and then one carries a coin:
// tapped, it turns into the coin.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/scene.hpp"
#include "hub/streets/hub_interactable_object.hpp"
#include "hub/streets/hub_knicket.hpp"

namespace knickets {

class HubInteractableKnicket : public HubInteractableObject {
public:
    static constexpr float TURN_INTO_COIN_SECONDS = 0.15f;
    static constexpr float EFFECT_SECONDS = 1;

    engine::Ref<HubKnicket> knicket;
    bool isCoin = false;
    engine::ClipPtr coinSound;
    engine::TemplateBuilder coinEffect;
    engine::Ref<engine::Object> coinTarget;  // where the figure shrinks to as it becomes a coin

    void Start() override;
    void Interact() override;

private:
    engine::Routine BecomeCoin(float reactionSeconds);
};

}  // namespace knickets
