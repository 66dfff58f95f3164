#pragma once
// The pointing hand that shows a child where to tap inside a minigame, with a sparkle under the
// finger while it presses.
#include "progression/tutorial/pointer_hand.hpp"

namespace knickets {

class TutorialHand : public PointerHand {
public:
    static constexpr float PARTICLE_DELAY = 0.3f;  // scaled seconds after a press

    /// Set when the hand is built; shown while the finger presses.
    engine::Ref<engine::Object> particles;

    using PointerHand::Scale;
    void ClickFinger(engine::Vec3 startPosition);
    void PressDown() override;
    void Release() override;
    void ShowParticles(float delay);
    void HideParticles() override;

    void Wake() override;
    void Start() override;

private:
    static engine::Routine Click(engine::Ref<TutorialHand> hand, engine::Vec3 start);
    static engine::Routine ParticlesAfter(engine::Ref<TutorialHand> hand, float delay);
};

}  // namespace knickets
