/*
 * Gives tutorial steps their common run: Initialise prepares a step, Tick passes each trigger to
 * RunState, and Complete records the result and hands control back to the manager. The interface
 * lock, the camera freeze and the hand belong to the game rather than to a step, so what one step
 * sets stays until something changes it. Dialogue steps complete from a callback that captures the
 * step itself, which therefore has to outlive the bubble.
 */
#include "progression/tutorial/tutorial_state_base.hpp"

#include "engine/core/log.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/speech_bubble_panel.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

// ---- Base ----

void TutorialStateBase::Initialise() {
    DisableCameraPanning(disablePanning);
}

void TutorialStateBase::DisableCameraPanning(bool enabled) {
    // With no place loaded the request is dropped, not stored, so a step that cares has to ask
    // again later.
    if (TutorialWorld* world = TutorialWorld::Current()) world->DisableCameraPanning(enabled);
}

void TutorialStateBase::LockUI(bool locked) {
    if (locked)
        master_calls::LockUI({});
    else
        master_calls::UnlockUI();
}

// The flag is set first, so IsComplete already answers true while the manager moves on. Analytics
// and milestone go out before UpdateProgress, because that call enters the next step. Code a
// caller places after Complete therefore runs on top of the next step's entry work.
void TutorialStateBase::Complete() {
    complete_ = true;
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return;
    if (IsAnalytic()) manager->SendAnalytics(analytic, stepIndex);
    if (IsMileStone()) manager->SaveMileStone(milestone);
    manager->UpdateProgress();
}

// The warning does not stop the call: RunState still runs on a completed step, so a step that must
// not repeat its work needs its own guard.
void TutorialStateBase::Tick(TutorialStateTriggers trigger) {
    if (complete_) engine::Log::Warning("Tutorial Status Triggered Called after Completed. Check Logic");
    RunState(trigger);
}

void TutorialStateBase::ShowHand(engine::Vec3 position) {
    if (const TutorialManager* manager = TutorialManager::Instance())
        if (TutorialHandHub* hand = manager->GetTutorialHandHub()) hand->Show(position);
}

void TutorialStateBase::HideHand() {
    if (const TutorialManager* manager = TutorialManager::Instance())
        if (TutorialHandHub* hand = manager->GetTutorialHandHub()) hand->Hide();
}

// ---- Counter ----

void TutorialStateCounter::Initialise() {
    TutorialStateBase::Initialise();
    counter = 0;
}

void TutorialStateCounter::RunState(TutorialStateTriggers) {
    ++counter;
}

void TutorialStateCounter::IncrementCounter(TutorialStateTriggers trigger) {
    if (trigger == TutorialStateTriggers::None) ++counter;
}

// ---- Dialogue ----

void TutorialStateDialogue::RunState(TutorialStateTriggers trigger) {
    if (trigger != TutorialStateTriggers::None || counter != 0) return;
    // With nothing to show, the callback runs inside this call, and the step is complete before
    // the counter goes up.
    DisplayMessages(messageTerms, [this] { OnMessagesComplete(); });
    ++counter;
}

// The callback runs on every path, at once or through the bubble, so a missing panel costs the
// words but does not stall the tutorial.
void TutorialStateDialogue::DisplayMessages(const std::vector<std::string>& messages, std::function<void()> callback) {
    SpeechBubblePanel* bubble = nullptr;
    if (const PanelManager* panels = PanelManager::Instance()) bubble = panels->GetPanel<SpeechBubblePanel>();
    if (messages.empty() || !bubble) {
        if (!bubble && !messages.empty()) engine::Log::Error("No speech bubble to show the tutorial's words");
        if (callback) callback();
        return;
    }
    if (messages.size() == 1)
        bubble->ShowSingleMessage(messages.front(), NARRATOR, std::move(callback));
    else
        bubble->ShowMultipleMessages(messages, NARRATOR, std::move(callback));
}

void TutorialStateDialogue::OnMessagesComplete() {
    DisableCameraPanning(disablePanning);
    Complete();
    // Comes after Complete, so it moves a hand the next step's entry may have placed.
    ShowHand(RESTING_HAND);
}

// ---- Split dialogue ----

const std::vector<std::string>& TutorialStateSplitDialogue::Messages() const {
    // Without a manager the player counts as new.
    const TutorialManager* manager = TutorialManager::Instance();
    return manager && manager->IsReturningPlayer() ? messagesTermsForReturningPlayers : messageTerms;
}

void TutorialStateSplitDialogue::RunState(TutorialStateTriggers trigger) {
    if (trigger != TutorialStateTriggers::None || counter != 0) return;
    // Completes directly instead of through OnMessagesComplete, so the hand is not sent to its
    // resting place.
    DisplayMessages(Messages(), [this] { Complete(); });
    ++counter;
}

// ---- Interface lock ----

void TutorialStateLockforUIInteraction::Initialise() {
    TutorialStateCounter::Initialise();
    button = GetButton();
}

void TutorialStateLockforUIInteraction::LockUI(bool locked) {
    // A lock request without a button takes the unlocking branch, since locking everything with no
    // exception would leave the player nothing to press.
    if (locked && button) {
        master_calls::LockUI({button.Get()});
        DisableCameraPanning(true);
    } else {
        master_calls::UnlockUI();
        DisableCameraPanning(disablePanning);
    }
}

void TutorialStateLockforUIInteraction::LockAllButThisButton() {
    LockUI(true);
    ToggleButtonPulse(true);
}

void TutorialStateLockforUIInteraction::ToggleButtonPulse(bool pulse) {
    engine::Object* target = button.Get();
    // With the button gone, the hand is neither moved nor hidden.
    if (!target) return;
    if (BetterButton* better = target->Get<BetterButton>()) better->SetPulsing(pulse);
    if (!pulse) {
        HideHand();
        return;
    }
    if (const TutorialManager* manager = TutorialManager::Instance())
        if (TutorialHandHub* hand = manager->GetTutorialHandHub())
            hand->Show(hand->FromWorld(target->transform.Position()));
}

}  // namespace knickets
