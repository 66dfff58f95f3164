/*
 * Drives one timer widget: the fill moves ring and arrow together, and the pulse flag goes to two
 * animators.
 */
#include "framework/round/score_and_timer_ui.hpp"

#include <string>

#include "engine/scene/object.hpp"

namespace knickets {

namespace {
constexpr float ARROW_START_DEGREES = 90;
constexpr const char* PULSING = "IsPulsing";
}  // namespace

void ScoreAndTimerUI::Show(bool show) {
    Host().SetActive(show);
}

void ScoreAndTimerUI::SetFill(float fill) {
    if (!timerFillImage || !arrow) return;
    timerFillImage->SetFillAmount(fill);
    // A fill of 0.25 gives 0.25 x 360 + 90 = 180 degrees, an empty ring 90.
    arrow->transform.SetLocalEuler({0, 0, fill * 360 + ARROW_START_DEGREES});
}

void ScoreAndTimerUI::SetScore(int score) {
    if (scoreTextNormal) scoreTextNormal->SetText(std::to_string(score));
}

void ScoreAndTimerUI::SetIsPulsing(bool pulse) {
    if (!timerAnimator || !timerBackgroundAnimator) return;
    timerAnimator->SetBool(PULSING, pulse);
    timerBackgroundAnimator->SetBool(PULSING, pulse);
}

bool ScoreAndTimerUI::IsPulsing() const {
    // One animator is enough to ask, as SetIsPulsing sets both or neither.
    return timerAnimator && timerAnimator->GetBool(PULSING);
}

}  // namespace knickets
