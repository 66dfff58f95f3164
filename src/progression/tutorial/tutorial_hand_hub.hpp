#pragma once
// The tutorial's pointing hand over the interface: it points at buttons, shops and street markers,
// and taps on its own every `clickTime` seconds. Every scene change hides it at once.
#include "progression/tutorial/pointer_hand.hpp"

namespace knickets {

class TutorialHandHub : public PointerHand {
public:
    float clickTime = 1.5f;  // scaled seconds between taps

    engine::Vec3 GetOffsetPosition(engine::Vec3 position) const override;
    /// Presses for a moment where it stands.
    void ClickFinger();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine Tap(engine::Ref<TutorialHandHub> hand);

    float clickTimer_ = 0;
};

}  // namespace knickets
