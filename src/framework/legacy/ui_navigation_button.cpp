/*
 * Turns pointer events into one navigation at a time: a press locks the group, leaving the button
 * undoes that, and a click starts Navigate, which waits for the animations, switches screens and
 * then raises onClickActions. The pressed flag marks a press not yet clicked or left, and
 * beingClicked bars new presses and clicks while this button or one that locks it is busy.
 */
#include "framework/legacy/ui_navigation_button.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/legacy/ui_canvas_controller.hpp"

namespace knickets {

void UI_Navigation_Button::Wake() {
    if (!buttonAnimator) buttonAnimator = Host().Get<engine::Animator>();
    auto* relay = Host().Get<engine::PointerEventRelay>();
    if (!relay) {
        QFLog::LogError("UI_Navigation_Button needs a pointer relay on " + Host().name);
        return;
    }
    relay->PointerDown.Add(*this, [this](engine::PointerEvent&) { OnPointerDown(); });
    relay->PointerExit.Add(*this, [this](engine::PointerEvent&) { OnPointerExit(); });
    relay->PointerClick.Add(*this, [this](engine::PointerEvent&) { OnPointerClick(false); });
}

void UI_Navigation_Button::OnEnable() {
    // Clears a lock left behind by disableOnClick or by a navigation that never finished.
    beingClicked = false;
    if (debugText) QFLog::Log("Enabled " + Host().name);
}

void UI_Navigation_Button::OnDisable() {
    if (debugText) QFLog::Log("Disabled " + Host().name);
}

void UI_Navigation_Button::SetInteractable(bool value) {
    interactable_ = value;
    if (pressed && buttonAnimator) buttonAnimator->SetTrigger("ClickButton");
}

void UI_Navigation_Button::LockGroup(bool locked) {
    // The list must not hold this button itself: its own press would set beingClicked and its
    // click would then be refused.
    for (auto& button : buttonsToLock)
        if (button) button->beingClicked = locked;
}

void UI_Navigation_Button::OnPointerDown() {
    if (!interactable_ || beingClicked) {
        if (debugText) QFLog::Log("Pressed failed on " + Host().name);
        return;
    }
    LockGroup(true);
    pressed = true;
    if (buttonAnimator) buttonAnimator->SetTrigger("Pressed");
    if (debugText) QFLog::Log("Pressed " + Host().name);
}

void UI_Navigation_Button::OnPointerExit() {
    if (!pressed) return;
    // With this cleared, a click that follows is refused unless it is a fake one.
    pressed = false;
    LockGroup(false);
    if (buttonAnimator) {
        buttonAnimator->SetBool("Pressed", false);
        buttonAnimator->SetTrigger("Release");
    }
    if (debugText) QFLog::Log("mouseExit " + Host().name);
}

void UI_Navigation_Button::OnPointerClick(bool fakeClick) {
    // A fake click lets code start the navigation without a press; the other two conditions still
    // hold for it.
    if (!interactable_ || beingClicked || !(pressed || fakeClick)) {
        if (debugText)
            QFLog::Log(fmt::format("click failed {} :{} : {} : {}: {}", Host().name, interactable_, beingClicked,
                                   pressed, fakeClick));
        return;
    }
    if (!closeOnClick && buttonAnimator) buttonAnimator->SetTrigger("ClickButton");
    // Cleared before Navigate starts, so that a pointer leaving during the wait does not unlock
    // the group early.
    pressed = false;
    if (Host().ActiveInHierarchy()) StartRoutine(Navigate());
    if (clickSound) QFAudioManager::Play(clickSound);
    if (debugText) QFLog::Log("click " + Host().name);
}

void UI_Navigation_Button::UpdateAnimTime() {
    if (buttonAnimation) animationTime = buttonAnimation->Length();
}

engine::Routine UI_Navigation_Button::Navigate() {
    beingClicked = true;
    // The longer time counts: 0.2 set with a clip of 0.5 waits 0.5. Without a clip the set time is
    // used alone.
    const float wait = buttonAnimation ? std::max(animationTime, buttonAnimation->Length()) : animationTime;
    if (closeOnClick)
        for (auto& screen : scenesToDisable)
            if (screen)
                if (auto* canvas = screen->Get<UI_Canvas_Controller>()) canvas->CloseAll();
    if (waitForClickButtonTriggerToClear && buttonAnimator) {
        // Holds until the animator has consumed the trigger, whose name depends on how the click
        // was animated. The animator is tested again in each round because it may go away while
        // the routine is suspended.
        const char* trigger = closeOnClick ? "CloseMe" : "ClickButton";
        while (buttonAnimator && buttonAnimator->GetTrigger(trigger)) co_await engine::wait::NextFrame{};
    }
    // Real time: the older screens navigate while the game's clock is stopped too.
    const float until = engine::Time::RealNow() + wait;
    while (engine::Time::RealNow() < until) co_await engine::wait::NextFrame{};
    if (buttonAnimator) buttonAnimator->SetBool("Pressed", false);
    // Enabled before the others are disabled, so a screen in both lists ends up off.
    for (auto& screen : scenesToEnable)
        if (screen) {
            if (debugText) QFLog::Log("Enable: " + screen->name);
            screen->SetActive(true);
        }
    for (auto& screen : scenesToDisable)
        if (screen) {
            if (debugText) QFLog::Log("Disable: " + screen->name);
            screen->SetActive(false);
        }
    onClickActions.Raise();
    // With disableOnClick the locks stay on; a button drops its own at its next OnEnable.
    if (!disableOnClick) {
        beingClicked = false;
        LockGroup(false);
    }
}

}  // namespace knickets
