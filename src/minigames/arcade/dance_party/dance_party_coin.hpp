#pragma once
// The coin a full combo bar drops: it pops up by the combo counter and pays itself a second later,
// without a tap.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace knickets::dance_party {

class DancePartyCoin : public engine::Component {
public:
    static constexpr const char* RIGHT = "Right";
    static constexpr float PAY_AFTER = 1;   // seconds of game time
    static constexpr float HIDE_AFTER = 1;  // seconds of real time after paying

    engine::Ref<engine::Animator> coinAnimator;
    engine::ClipPtr collectSound;
    engine::Ref<engine::Object> collectVFXPrefab;

    void OnEnable() override;
    void CoinUp();

private:
    engine::Routine Show();
};

}  // namespace knickets::dance_party
