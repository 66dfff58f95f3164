#pragma once
// A free coin that pops out of a street prop. It can be tapped, or takes itself after a few seconds;
// either way it pays once.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "hub/streets/hub_interactable_object.hpp"

namespace knickets {

class HubCoin : public HubInteractableObject {
public:
    static constexpr float SELF_COLLECT_SECONDS = 5;
    static constexpr float SHRINK_SECONDS = 0.4f;
    static constexpr float VANISH_SECONDS = 1.5f;
    static constexpr const char* IDLE_TRIGGER = "Idle";

    std::string coinName;  // the preference key of this coin; empty once collected
    bool canTouch = false;
    float timeAlive = 0;  // seconds
    engine::TemplateBuilder coinAppear, coinDisappear;
    engine::ClipPtr appearSound, disappearSound;
    engine::Ref<engine::Object> tweenTarget;  // the coin that shows

    void Start() override;
    void Update() override;
    void Interact() override;
    /// The pop-out has landed: the coin idles and can be taken.
    void Finish();

private:
    engine::Routine Settle();
    engine::Routine Vanish();
    engine::Object* Animated() const;
};

/// On the object that the pop-out animates, so that the animation's end reaches the coin.
class HubCoinParent : public engine::Component {
public:
    engine::Ref<HubCoin> hubCoin;

    void Finish() {
        if (HubCoin* coin = hubCoin.Get()) coin->Finish();
    }
};

namespace hub_coins {
/// One coin into the player's total and the meter, saved at once: a street has no round to save it.
void CreditOneCoin();
}  // namespace hub_coins

}  // namespace knickets
