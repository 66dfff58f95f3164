/*
 * Plays the celebration as one timed sequence, with the extra reward in the middle. ShowFrostella
 * stores the reward, the particle choice and the closing action before it shows the panel, because
 * OnShow starts Celebrate, which reads them. MoveCharacter starts each movement without waiting
 * for it, so Celebrate's own waits have to cover the length of the moves.
 */
#include "economy/ads/frostella_panel.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

void FrostellaPanel::ShowFrostella(std::function<void()> onShowing, std::function<void()> onComplete,
                                   ParticleType particleType) {
    onAnimationShowing = std::move(onShowing);
    particleTypeToPlay = particleType;
    hideAction = std::move(onComplete);
    Show();
}

void FrostellaPanel::OnShow() {
    Panel::OnShow();
    StartRoutine(Celebrate());
}

void FrostellaPanel::MoveCharacter(engine::Vec3 to, float seconds) {
    if (!frostella) return;
    engine::Object& character = frostella->Host();
    // On the interface her place is her rectangle's, which would overwrite a plain local move.
    if (auto* rect = character.Get<engine::RectTransform>()) {
        // Depth is dropped on the interface; with a stageUnit of 100, (-5, -3, 5) becomes (-500,
        // -300).
        const engine::Vec2 at{to.x * stageUnit, to.y * stageUnit};
        if (seconds <= 0)
            rect->anchoredPosition = at;
        else
            engine::Tween::AnchorPos(engine::Ref<engine::RectTransform>(*rect), at, seconds, engine::Ease::InOutSine);
        return;
    }
    if (seconds <= 0)
        character.transform.SetLocalPosition(to);
    else
        engine::Tween::LocalMove(engine::Ref<engine::Object>(character), to, seconds, engine::Ease::InOutSine);
}

engine::Routine FrostellaPanel::Celebrate() {
    if (frostella) {
        frostella->Host().SetActive(true);
        // Placed at the hidden spot without a tween first, so that the rise starts there even if
        // an earlier showing left her elsewhere.
        MoveCharacter(HIDDEN_POSITION, 0);
        MoveCharacter(SHOWN_POSITION, RISE_SECONDS);
    }
    co_await engine::wait::Seconds{RISE_SECONDS + SETTLE_SECONDS};
    if (frostella) frostella->SetTrigger("double");
    co_await engine::wait::Seconds{CHEER_SECONDS};
    // Comes 1.95 seconds in (0.7 + 0.5 + 0.75). It does not depend on frostella, so a missing
    // character does not cost the player the reward.
    if (auto reward = std::exchange(onAnimationShowing, nullptr)) reward();
    // The last branch is a temporary, so the whole choice yields a copy, which the const reference
    // keeps alive across the call.
    const auto& particle = particleTypeToPlay == ParticleType::Coin       ? permaDoubleUpParticleCoin
                           : particleTypeToPlay == ParticleType::BlindBox ? permaDoubleUpParticleBlindBox
                                                                          : std::function<void()>{};
    if (particle) particle();
    co_await engine::wait::Seconds{REWARD_SECONDS};
    MoveCharacter(HIDDEN_POSITION, SINK_SECONDS);
    co_await engine::wait::Seconds{SINK_SECONDS + GONE_SECONDS};
    if (frostella) frostella->Host().SetActive(false);
    co_await engine::wait::Seconds{CLOSE_SECONDS};
    Hide(true);
}

}  // namespace knickets
