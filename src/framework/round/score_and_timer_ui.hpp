#pragma once
// One score-and-timer widget of the round's HUD: a ring that empties as time runs out, an arrow that
// follows its edge, and the score. A widget that lacks a part skips it.
#include "engine/anim/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

class ScoreAndTimerUI : public engine::Component {
public:
    engine::Ref<engine::UiImage> timerFillImage;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Animator> timerAnimator;
    engine::Ref<engine::Animator> timerBackgroundAnimator;
    engine::Ref<engine::Text> scoreTextNormal;

    void Show(bool show);
    /// 1 is a full ring, 0 an empty one; the arrow turns fill x 360 + 90 degrees.
    void SetFill(float fill);
    void SetScore(int score);
    void SetIsPulsing(bool pulse);
    bool IsPulsing() const;
};

}  // namespace knickets
