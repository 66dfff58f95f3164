/*
 * Runs the loading wheel through its animator and sets words by localization term, for the loading
 * line and the speech bubble alike. Missing references are skipped.
 */
#include "framework/legacy/ui_load_screen.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

namespace {
engine::Animator* SpinnerAnimator(const engine::Ref<engine::Object>& spinner) {
    return spinner ? spinner->Get<engine::Animator>() : nullptr;
}
}  // namespace

void UI_Load_Screen::StartAnimation() {
    if (auto* animator = SpinnerAnimator(spinner)) {
        // StopAnimation leaves the speed at 0, so it must be raised again for the trigger to show
        // any movement.
        animator->speed = 1;
        animator->SetTrigger("UI_Loading_Spinner_Spin");
    }
}

void UI_Load_Screen::StopAnimation() {
    // Freezes the wheel where it is instead of switching its state.
    if (auto* animator = SpinnerAnimator(spinner)) animator->speed = 0;
}

void UI_Load_Screen::SetMessage(const std::string& messageKey) {
    if (!loadingMessage) return;
    if (messageKey.empty())
        loadingMessage->SetText("");
    else
        loadingMessage->SetTerm(messageKey);
}

void UI_Tutorial_Screen::SetMessageTerm(const std::string& messageTerm) {
    if (_speechBubble) _speechBubble->SetActive(true);
    if (_speechBubbleText) _speechBubbleText->SetTerm(messageTerm);
}

void UI_Tutorial_Screen::HideSpeech() {
    if (_speechBubble) _speechBubble->SetActive(false);
}

}  // namespace knickets
