// The tutorial's steps that lead through the quest screen, a shop's unlock and the free gift.
#include "economy/gifts/gift_controller.hpp"
#include "economy/profile/level_up_panel.hpp"
#include "engine/core/log.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hud/hud_panel.hpp"
#include "progression/quests/quest_cell.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_panel.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_sub_panel.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_states.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

namespace quest_steps {

constexpr engine::Vec3 ORIGIN{0, 0, 0};

HUDPanel* Hud() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<HUDPanel>() : nullptr;
}

Scenes CurrentScene() {
    const MasterController* master = MasterController::Instance();
    return master ? master->currentGame : Scenes::None;
}

/// The persistent slot, where the tutorial's quests are given.
QuestSlot* FirstSlot() {
    QuestController* quests = QuestController::Instance();
    return quests ? quests->GetQuestSlot(0) : nullptr;
}

// Moves the hub's hand to the target's place in the world; a null target hides the hand. Without a
// manager or a hand nothing happens.
void PointAt(const engine::Object* target) {
    const TutorialManager* manager = TutorialManager::Instance();
    TutorialHandHub* hand = manager ? manager->GetTutorialHandHub() : nullptr;
    if (!hand) return;
    if (target)
        hand->Show(hand->FromWorld(target->transform.Position()));
    else
        hand->Hide();
}

bool Presented(const Panel* panel) {
    return panel && panel->isBeingPresented;
}

}  // namespace quest_steps

// ---- The quest screen ----

engine::Object* TutorialStateOpenTheQuestPanel::GetButton() {
    HUDPanel* hud = quest_steps::Hud();
    return hud ? hud->GetQuestButton() : nullptr;
}

void TutorialStateOpenTheQuestPanel::Initialise() {
    // The base sets the step up first, as the checks below may move the tutorial on to another
    // step.
    TutorialStateLockforUIInteraction::Initialise();
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return;
    manager->QuestPlayButtonOverride = true;
    const QuestSlot* slot = quest_steps::FirstSlot();
    const std::string id = slot ? slot->QuestID() : "";
    const bool complete = slot && slot->IsComplete();
    // The step can play when the first slot holds the target quest and there is still something to
    // do: a step that asks for a claim accepts the quest complete or not, one that does not ask
    // needs it incomplete. With no slot the id is empty and counts as a mismatch unless
    // targetQuest is empty too.
    if (id == targetQuest && (mustInteractToComplete || !complete)) return;
    if (id != targetQuest)
        engine::Log::Error("Quest is incorrect, got " + id + " expected " + targetQuest);
    else
        engine::Log::Error("Quest " + id + " is in incorrect state. Expected " +
                           (mustInteractToComplete ? " complete" : "incomplete"));
    // Enters the step after stateToSkipTo at once, from inside this step's own Initialise; the
    // lines below still run for this step.
    if (stateToSkipTo) manager->SetTutorialState(*stateToSkipTo);
    // Asked for while a load may still run: the tutorial asks again once it has ended.
    if (streetToSkipTo != Scenes::None && streetToSkipTo != quest_steps::CurrentScene())
        manager->LoadWhenFree(streetToSkipTo);
}

// Points at the claim button while the first cell's quest is complete and not yet claimed in this
// step, and otherwise at the close button. If the quest panel is not being presented, the hand is
// left as it is.
void TutorialStateOpenTheQuestPanel::PointInsidePanel() {
    PanelManager* panels = PanelManager::Instance();
    QuestPanel* panel = panels ? panels->GetPanel<QuestPanel>() : nullptr;
    if (!quest_steps::Presented(panel)) return;
    const QuestSubPanel* page = panel->GetPanel<QuestSubPanel>();
    const QuestCell* cell = page ? page->questCells[0].Get() : nullptr;
    const QuestSlot* slot = cell ? cell->Slot() : nullptr;
    if (!interactionRequirementsMet && slot && slot->IsComplete() && cell->claimButton) {
        quest_steps::PointAt(cell->claimButton.Get());
        return;
    }
    quest_steps::PointAt(panel->closeButton.Get());
}

void TutorialStateOpenTheQuestPanel::RunState(TutorialStateTriggers trigger) {
    TutorialManager* manager = TutorialManager::Instance();
    switch (trigger) {
        case TutorialStateTriggers::None:
            // Begins with the short screen lock; the messages wait for OnDialogueBreak, which the
            // manager sends when the lock ends.
            if (manager) manager->TutorialWait();
            break;
        case TutorialStateTriggers::OnDialogueBreak: {
            const QuestSlot* slot = quest_steps::FirstSlot();
            if (!slot || slot->QuestID() != targetQuest || (!mustInteractToComplete && slot->IsComplete())) {
                engine::Log::Error("Quest mismatch, assuming complete");
                // With the wrong quest in the slot the expected claim may never come. Marking it
                // as met lets the panel's closing finish the step instead of locking the screen
                // again.
                interactionRequirementsMet = true;
            }
            // The lock is set in the callback, once the messages are done, and not together with
            // them.
            if (counter == 0) DisplayMessages(messageTerms, [this] { LockAllButThisButton(); });
            break;
        }
        case TutorialStateTriggers::OnQuestPanelOpened:
            // The lock let only the quest button through; inside the panel the claim and close
            // buttons have to answer.
            LockUI(false);
            engine::Log::Info("Add code to make the quest exclaimation button show");
            ToggleButtonPulse(false);
            PointInsidePanel();
            break;
        case TutorialStateTriggers::OnQuestClaimed:
            engine::Log::Error("Quest claimed");
            // Set before PointInsidePanel, which then passes over the claim button and points at
            // the close button.
            interactionRequirementsMet = true;
            // A level reached shows its own panel first; the close button's turn comes after it.
            if (PanelManager* panels = PanelManager::Instance();
                quest_steps::Presented(panels ? panels->GetPanel<LevelUpPanel>() : nullptr))
                quest_steps::PointAt(nullptr);
            else
                PointInsidePanel();
            break;
        case TutorialStateTriggers::OnLevelUpPanelClosed:
            PointInsidePanel();
            break;
        case TutorialStateTriggers::OnQuestPanelClosed:
        case TutorialStateTriggers::OnQuestPlayButtonPressed:
            // Closing the panel without the claim locks the screen to the quest button again, so
            // the player is led back in. A step that needs no claim completes on the first close
            // or play press.
            if (mustInteractToComplete && !interactionRequirementsMet) {
                LockAllButThisButton();
            } else {
                Complete();
                HideHand();
            }
            break;
        case TutorialStateTriggers::OnApplicationQuit:
            // The claim is made but the panel is still open. Completing now keeps the next launch
            // from asking for a claim that has already been made.
            if (mustInteractToComplete && interactionRequirementsMet) Complete();
            break;
        default:
            break;
    }
}

// ---- A shop's unlock ----

engine::Object* TutorialStateWaitForStoreUnlockOnStreet::GetButton() {
    TutorialWorld* world = TutorialWorld::Current();
    // Null outside a tutorial world, so the shop may not be found until the street is there.
    return world ? world->ShopForGame(store) : nullptr;
}

void TutorialStateWaitForStoreUnlockOnStreet::Initialise() {
    TutorialStateLockforUIInteraction::Initialise();  // the shop squashes while it is pointed at
}

void TutorialStateWaitForStoreUnlockOnStreet::RunState(TutorialStateTriggers trigger) {
    switch (trigger) {
        case TutorialStateTriggers::None:
            // The counter lets the messages start only once, even if None arrives again.
            if (counter != 0) break;
            ++counter;
            // Another try at finding the shop, for when the step was set up before the shop could
            // be found.
            if (!button) button = GetButton();
            DisplayMessages(messageTerms, [this] {
                LockUI(true);
                ShowHand(quest_steps::ORIGIN);
            });
            break;
        case TutorialStateTriggers::OnUnlockPanelOpened:
            // The lock is lifted while the unlock panel is open, so that its own buttons can be
            // tapped.
            LockUI(false);
            HideHand();
            break;
        case TutorialStateTriggers::OnUnlockClaimed:
            // Only noted here; the step completes when the panel closes.
            interactionRequirementsMet = true;
            HideHand();
            break;
        case TutorialStateTriggers::OnUnlockPanelClosed:
            // Closed without claiming: the hand and the lock come back, and the player has to open
            // the panel again. After a claim, or when none is needed, the step is done.
            if (mustInteractToComplete && !interactionRequirementsMet) {
                ShowHand(quest_steps::ORIGIN);
                LockUI(true);
            } else {
                Complete();
            }
            break;
        default:
            break;
    }
}

// ---- The end of the tutorial's quests ----

void TutorialStateTutorialQuestsComplete::Speak() {
    // Counted before the messages are shown, so a trigger that arrives while they are up does not
    // start them a second time.
    ++counter;
    DisplayMessages(messageTerms, [this] { Complete(); });
}

void TutorialStateTutorialQuestsComplete::RunState(TutorialStateTriggers trigger) {
    const TutorialManager* manager = TutorialManager::Instance();
    // The manager counts a claimed quest before it passes the trigger on, so this turns false with
    // the third claim. It is also false without a manager or while the tutorial is not active.
    const bool questsLeft = manager && manager->GetCurrentTutorialQuestData();
    switch (trigger) {
        case TutorialStateTriggers::None:
            // When the step is entered in the cafe it stays silent, and the messages wait for one
            // of the triggers below.
            if (quest_steps::CurrentScene() != Scenes::Cafe && counter == 0) Speak();
            break;
        case TutorialStateTriggers::OnReturnToOverworld:
        case TutorialStateTriggers::OnReturnToStreet:
        case TutorialStateTriggers::OnQuestPanelClosed:
        case TutorialStateTriggers::OnCafeOpened:
        case TutorialStateTriggers::OnCustomisePanelClosed:
            if (!questsLeft && counter == 0) Speak();
            break;
        case TutorialStateTriggers::OnApplicationQuit:
            // With every quest claimed, quitting completes the step even if its messages have not
            // been shown to the end.
            if (!questsLeft) Complete();
            break;
        default:
            break;
    }
}

// ---- The free gift ----

engine::Object* TutorialStateWaitForClickOnGiftBox::GetButton() {
    // Any missing link gives null, and RunState then completes the step instead of waiting for a
    // button that is not there.
    const GiftController* gifts = GiftController::Instance();
    BetterButton* gift = gifts ? gifts->GiftButton() : nullptr;
    return gift ? &gift->Host() : nullptr;
}

void TutorialStateWaitForClickOnGiftBox::LockUI(bool locked) {
    // Unlocking, or locking without a button, needs no exceptions and is left to the base.
    if (!locked || !button) {
        TutorialStateLockforUIInteraction::LockUI(locked);
        return;
    }
    // The quest just claimed may still be opening its boxes: they must go on, or nothing could be tapped.
    std::vector<engine::Object*> exceptions = master_calls::OpeningLockExceptions();
    exceptions.push_back(button.Get());
    master_calls::LockUI(exceptions);
    DisableCameraPanning(true);
}

void TutorialStateWaitForClickOnGiftBox::LockAllButGiftBox() {
    if (!button) return;
    if (BetterButton* better = button->Get<BetterButton>()) better->SetPulsing(true);
    DisableCameraPanning(disablePanning);
    master_calls::LockUI({button.Get()});
    quest_steps::PointAt(button.Get());
}

void TutorialStateWaitForClickOnGiftBox::RunState(TutorialStateTriggers trigger) {
    switch (trigger) {
        case TutorialStateTriggers::None: {
            if (counter != 0) break;
            GiftController* gifts = GiftController::Instance();
            // With no gift ready or no button to tap, the step ends before anything is locked;
            // otherwise the player would be held on a gift that cannot be opened.
            if (!gifts || !gifts->IsGiftReady() || !button) {
                Complete();
                break;
            }
            // The manager hides the gift button when an unfinished tutorial starts up, so it has
            // to be brought back before the player is sent to it.
            gifts->ShowGiftButton();
            DisplayMessages(messageTerms, [this] { LockAllButThisButton(); });
            ++counter;
            break;
        }
        case TutorialStateTriggers::OnGiftBoxOpened:
            // From the first opened gift on, adverts are allowed without waiting for the end of
            // the tutorial.
            if (TutorialManager* manager = TutorialManager::Instance()) manager->showAds = true;
            if (BetterButton* better = button ? button->Get<BetterButton>() : nullptr) better->SetPulsing(false);
            HideHand();
            // The lock is lifted as the box opens, since it let through little besides the gift
            // button; the step itself completes only when the box closes.
            LockUI(false);
            break;
        case TutorialStateTriggers::OnGiftBoxClosed:
            Complete();
            break;
        default:
            break;
    }
}

}  // namespace knickets
