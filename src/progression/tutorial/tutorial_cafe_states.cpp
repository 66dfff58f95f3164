// The tutorial's steps in the cafe: the way there, the furniture store, and placing what was bought.
#include "engine/core/log.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "hub/hud/hud_panel.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "progression/quests/quest_world.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_states.hpp"

namespace knickets {

namespace cafe_steps {

// Null when there is no panel manager or no HUD panel; the steps then go on without a button.
HUDPanel* Hud() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<HUDPanel>() : nullptr;
}

bool InTheCafe() {
    const MasterController* master = MasterController::Instance();
    return master && master->currentGame == Scenes::Cafe;
}

bool FurnitureOwned() {
    const FurnitureManager* furniture = FurnitureManager::Instance();
    return furniture && furniture->FurnitureUnlocked() > 0;
}

/// In the cafe its own panels' objects answer the lock too.
void LockCafe(bool locked) {
    if (!InTheCafe()) return;
    if (CafeController* cafe = CafeController::Instance()) cafe->DisablePanelObjects(locked);
}

void SetPulsing(engine::Object* target, bool pulse) {
    // A null target, or one without a BetterButton, is skipped, so callers can pass optional
    // buttons unchecked.
    if (BetterButton* button = target ? target->Get<BetterButton>() : nullptr) button->SetPulsing(pulse);
}

}  // namespace cafe_steps

// ---- The way to the cafe ----

engine::Object* TutorialStateGoToTheCafe::GetButton() {
    HUDPanel* hud = cafe_steps::Hud();
    return hud ? hud->GetCafeButton() : nullptr;
}

void TutorialStateGoToTheCafe::Initialise() {
    TutorialStateLockforUIInteraction::Initialise();
    HUDPanel* hud = cafe_steps::Hud();
    halfCafeButton = hud ? hud->GetHalfCafeButton() : nullptr;
    // Enough for a first piece of furniture, however the gems were spent before.
    if (const int gems = quest_world::Gems(); gems < GEMS_FOR_THE_CAFE) quest_world::AddGems(GEMS_FOR_THE_CAFE - gems);
    // Raised for the length of the introduction. It is lowered when the messages end, and also in
    // Arrived(), since the player may reach the cafe before that.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->QuestPlayButtonOverride = true;
}

void TutorialStateGoToTheCafe::LockUI(bool locked) {
    TutorialStateLockforUIInteraction::LockUI(locked);
    // Unlocking is left wholly to the base class. Locking goes on to set a lock of its own, which
    // keeps both cafe buttons answering as well as whatever a box opening needs.
    if (!locked) return;
    std::vector<engine::Object*> exceptions = master_calls::OpeningLockExceptions();
    for (engine::Object* own : {button.Get(), halfCafeButton.Get()})
        if (own) exceptions.push_back(own);
    master_calls::LockUI(exceptions);
    DisableCameraPanning(true);
}

void TutorialStateGoToTheCafe::ToggleButtonPulse(bool pulse) {
    cafe_steps::SetPulsing(button.Get(), pulse);
    cafe_steps::SetPulsing(halfCafeButton.Get(), pulse);
    // Switching the pulse off leaves the hand where it is; Arrived() hides it separately.
    if (!pulse) return;
    // The full button shows in the streets, the half one where space is short: point at whichever shows.
    engine::Object* shown = button && button->ActiveInHierarchy() ? button.Get() : halfCafeButton.Get();
    const TutorialManager* manager = TutorialManager::Instance();
    // The button's position is in world space while Show() expects the space of the hand's parent,
    // hence the conversion.
    if (TutorialHandHub* hand = manager ? manager->GetTutorialHandHub() : nullptr; hand && shown)
        hand->Show(hand->FromWorld(shown->transform.Position()));
}

void TutorialStateGoToTheCafe::Arrived() {
    ToggleButtonPulse(false);
    HideHand();
    if (TutorialManager* manager = TutorialManager::Instance()) manager->QuestPlayButtonOverride = false;
    Complete();
}

void TutorialStateGoToTheCafe::RunState(TutorialStateTriggers trigger) {
    // Checked before the counter, so opening the cafe finishes the step at any point, even while
    // the messages are still up.
    if (trigger == TutorialStateTriggers::OnCafeOpened) {
        Arrived();
        return;
    }
    if (trigger != TutorialStateTriggers::None || counter != 0) return;
    // The player may already be in the cafe when the step starts; then it finishes without
    // messages or a lock.
    if (cafe_steps::InTheCafe()) {
        Arrived();
        return;
    }
    // Counted before the messages start, so a further None trigger while they are showing does not
    // introduce the step twice.
    ++counter;
    DisplayMessages(messageTerms, [this] {
        LockAllButThisButton();
        if (TutorialManager* manager = TutorialManager::Instance()) manager->QuestPlayButtonOverride = false;
    });
}

// ---- The cafe's own buttons ----

engine::Object* TutorialStateCafeButton::GetButton() {
    const HUDPanel* hud = cafe_steps::Hud();
    return hud ? HudButton(*hud) : nullptr;
}

void TutorialStateCafeButton::LockUI(bool locked) {
    // With no button to leave answering, a lock would block every touch, so the interface is
    // unlocked instead.
    if (locked && button)
        master_calls::LockUI({button.Get()});
    else
        master_calls::UnlockUI();
    cafe_steps::LockCafe(locked);
    ToggleButtonPulse(locked);
}

// Shared opening of both cafe steps: the messages come first, and only when they are done is the
// interface locked down to the step's button. RunState() calls it while the counter is 0, and
// raising the counter here keeps it to one showing.
void TutorialStateCafeButton::Introduce() {
    ++counter;
    DisplayMessages(messageTerms, [this] { LockAllButThisButton(); });
}

// ---- The furniture store ----

engine::Object* TutorialStateClickButtonGetItems::HudButton(const HUDPanel& hud) const {
    return hud.GetGetItemsButton();
}

void TutorialStateClickButtonGetItems::RunState(TutorialStateTriggers trigger) {
    switch (trigger) {
        case TutorialStateTriggers::None:
            if (counter == 0) Introduce();
            break;
        case TutorialStateTriggers::OnGetItemsPanelOpened:
            // The button has done its job once the panel is open, so the lock goes and the player
            // can use what is inside.
            LockUI(false);
            break;
        case TutorialStateTriggers::OnGetItemsPanelClosed: {
            // Only ever raised here, so a requirement met at one closing still holds at the next.
            // Any unlocked furniture counts, including pieces owned before this step.
            if (cafe_steps::FurnitureOwned()) interactionRequirementsMet = true;
            const bool storeOpen = FindPanelOfKind("IAPPanel") && FindPanelOfKind("IAPPanel")->isBeingPresented;
            engine::Log::Info(interactionRequirementsMet ? "interactionRequirementsMet true"
                                                         : "interactionRequirementsMet false");
            // While IAPPanel is still presented, this closing decides nothing: the step neither
            // locks again nor completes, and waits for the next OnGetItemsPanelClosed.
            if (storeOpen) break;
            if (!interactionRequirementsMet) {
                // Closed without owning any furniture: lock down to the button again, so the way
                // forward is to reopen the panel.
                LockAllButThisButton();
                break;
            }
            LockUI(false);
            if (engine::Object* target = button.Get()) {
                // Off and on again, so that whatever the button's components do on being enabled
                // happens afresh after the unlock.
                target->SetActive(false);
                target->SetActive(true);
            }
            Complete();
            break;
        }
        default:
            break;
    }
}

// ---- Placing it ----

engine::Object* TutorialStateClickButtonCustomise::HudButton(const HUDPanel& hud) const {
    return hud.GetCustomiseButton();
}

void TutorialStateClickButtonCustomise::RunState(TutorialStateTriggers trigger) {
    switch (trigger) {
        case TutorialStateTriggers::None:
            if (counter == 0) Introduce();
            break;
        case TutorialStateTriggers::OnCustomisePanelOpened:
            LockUI(false);
            // Opening the panel is all this step asks for; whether a piece was actually placed is
            // not checked.
            interactionRequirementsMet = true;
            break;
        case TutorialStateTriggers::OnCustomisePanelClosed:
            engine::Log::Info(interactionRequirementsMet ? "interactionRequirementsMet true"
                                                         : "interactionRequirementsMet false");
            // The flag is set by the opening, so a normal open and close completes the step. A
            // closing that arrives without it puts the lock and the pulse back on the button.
            if (interactionRequirementsMet) {
                LockUI(false);
                Complete();
            } else {
                LockAllButThisButton();
            }
            break;
        default:
            break;
    }
}

}  // namespace knickets
