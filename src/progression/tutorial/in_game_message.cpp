/*
 * Shows a message that closes on a lifted finger, and runs an event after a delay. Enabling the
 * message starts the touch lock, Update() waits for a touch to end once the lock is off, and
 * disabling it drops the pending callback.
 */
#include "progression/tutorial/in_game_message.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "framework/localization/basic_text_updater.hpp"

namespace knickets {

void InGameMessage::ShowSingleMessage(const std::string& message) {
    SetMessageTerm(message);
    // Off and on again, so it locks touches afresh.
    Host().SetActive(false);
    Host().SetActive(true);
}

void InGameMessage::SetMessageTerm(const std::string& messageTerm) {
    if (BasicTextUpdater* text = _speechText.Get()) text->SetTerm(messageTerm);
}

void InGameMessage::HideScreen() {
    Host().SetActive(false);
}

void InGameMessage::OnEnable() {
    StartRoutine(LockBriefly());
}

engine::Routine InGameMessage::LockBriefly() {
    lockTouch_ = true;
    co_await engine::wait::Seconds{LOCK_SECONDS};
    lockTouch_ = false;
}

void InGameMessage::Update() {
    if (lockTouch_) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        auto callback = std::move(onCompleteCallback);
        // A moved-from function has no guaranteed state, so it is cleared by hand before the
        // callback runs.
        onCompleteCallback = nullptr;
        if (callback) callback();
        Host().SetActive(false);
        return;
    }
}

void InGameMessage::OnDisable() {
    // HideScreen() also ends up here, so closing that way discards the callback without running
    // it.
    onCompleteCallback = nullptr;
}

void DelayedEventTrigger::Invoke() {
    // Asked at 0 and again at 0.3 seconds with a delay of 0.5, the event runs once, at 0.8.
    currentEvent_.Stop();
    currentEvent_ = StartRoutine(Wait());
}

engine::Routine DelayedEventTrigger::Wait() {
    co_await engine::wait::Seconds{delayTime};
    if (OnDelayedEvent) OnDelayedEvent();
}

}  // namespace knickets
