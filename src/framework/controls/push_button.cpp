/*
 * Runs the press, click and release of an animated button. A press sets `pressed`, which a real
 * click needs and a simulated one does not; a click then sends the animator its release, plays the
 * sound and starts a routine that locks the button while the actions run. Leaving the button, or a
 * parent taking the drag, clears the press, so a real click that follows is refused.
 */
#include "framework/controls/push_button.hpp"

#include "framework/controls/ui_sound.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void PushButton::SetInteractable(bool value) {
    interactable = value;
    if (!value && pressed)
        if (engine::Animator* a = LiveAnimator()) a->SetTrigger("ClickButton");
}

void PushButton::OnPointerClick(bool fakeClick) {
    engine::PointerEvent none;
    OnPointerClick(none, fakeClick);
}

void PushButton::OnPointerClick(engine::PointerEvent&, bool fakeClick) {
    if (!interactable || locked || !(pressed || fakeClick)) {
        Debug(std::string("click failed ") + Host().name + " :" + BoolText(interactable) + " : " + BoolText(locked) +
              " : " + BoolText(pressed) + ": " + BoolText(fakeClick));
        return;
    }
    if (engine::Animator* a = LiveAnimator()) {
        // Outside the held state a pending "Pressed" is left alone, so a very quick tap can still
        // show its press before the release.
        if (a->IsInState("Button Pressed")) a->ResetTrigger("Pressed");
        a->SetTrigger("Release");
    }
    const auto slash = clickSoundName.find('/');
    // Exactly one slash is accepted: "ui/tap" plays clip "tap" of bank "ui", while "tap" or
    // "a/b/c" plays nothing.
    if (slash != std::string::npos && clickSoundName.find('/', slash + 1) == std::string::npos)
        UiSound::PlayFromBank(clickSoundName.substr(0, slash), clickSoundName.substr(slash + 1));
    if (Host().ActiveInHierarchy()) StartRoutine(PressedRoutine());
    pressed = false;
    Debug("OnPointerClick " + Host().name);
}

void PushButton::OnPointerDown(engine::PointerEvent&) {
    if (!interactable || locked || pressed) {
        Debug("OnPointerDown disabled on " + Host().name);
        return;
    }
    pressed = true;
    if (engine::Animator* a = LiveAnimator()) {
        a->ResetTrigger("ClickButton");
        a->ResetTrigger("Release");
        a->SetTrigger("Pressed");
    }
    Debug("OnPointerDown " + Host().name);
}

void PushButton::OnPointerExit(engine::PointerEvent&) {
    if (!pressed) return;
    Release();
    Debug("OnPointerExit " + Host().name);
}

void PushButton::OnBeginDrag(engine::PointerEvent& e) {
    if (!Host().Parent()) return;
    if (engine::events::PassUp<engine::BeginDragHandler>(Host(), e) && pressed) {
        Debug("IBeginDragHandler passed up. Button released");
        OnPointerExit(e);
    }
}

void PushButton::OnDrag(engine::PointerEvent& e) {
    if (Host().Parent()) engine::events::PassUp<engine::DragHandler>(Host(), e);
}

void PushButton::OnEndDrag(engine::PointerEvent& e) {
    if (!Host().Parent()) return;
    Debug("IEndDragHandler passed Up");
    engine::events::PassUp<engine::EndDragHandler>(Host(), e);
}

void PushButton::Wake() {
    if (!buttonAnimator) buttonAnimator = Host().Get<engine::Animator>();
}

void PushButton::OnEnable() {
    locked = false;
}

engine::Routine PushButton::PressedRoutine() {
    locked = true;
    if (waitForAnimation && buttonAnimator) {
        // The release trigger set by the click stays up until the animator consumes it, which ends
        // the wait. The animator is looked up again each frame, so losing it ends the wait too.
        while (LiveAnimator() && (buttonAnimator->GetTrigger("ClickButton") || buttonAnimator->GetTrigger("Release")))
            co_await engine::wait::NextFrame{};
    }
    onClickActions.Raise();
    // Unlocking comes after the listeners ran, so a click made from inside one still finds the
    // button locked.
    if (!disableOnClick) locked = false;
}

void PushButton::Release() {
    pressed = false;
    if (engine::Animator* a = LiveAnimator()) {
        a->ResetTrigger("Pressed");
        a->SetTrigger("Release");
    }
}

engine::Animator* PushButton::LiveAnimator() const {
    // Null also for an animator not yet initialised, so callers skip their triggers.
    engine::Animator* a = buttonAnimator.Get();
    return a && a->IsInitialised() ? a : nullptr;
}

void PushButton::Debug(const std::string& line) const {
    if (debugText) QFLog::Log(line);
}

}  // namespace knickets
