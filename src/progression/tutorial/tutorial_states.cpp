/*
 * Carries out the steps of the route, each one reacting in RunState to the triggers it cares about
 * and calling Complete when done. Some steps only set the scene: they lock the interface to one
 * target, complete at once and leave that lock for a later step to lift. Because Complete enters
 * the next step before it returns, the order of unlocking, completing and moving the hand matters
 * throughout. Steps that wait on a pan, a speech or a coin gift finish from a callback instead.
 */
#include "progression/tutorial/tutorial_states.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_world.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

namespace {

/// What the end-of-round panel names its restart button.
constexpr const char* RESTART_BUTTON = "RestartButton";
constexpr engine::Vec3 ORIGIN{0, 0, 0};

Scenes CurrentScene() {
    const MasterController* master = MasterController::Instance();
    // A missing controller reads the same as no place being loaded.
    return master ? master->currentGame : Scenes::None;
}

}  // namespace

// ---- Start and end ----

TutorialStateStartTutorial::TutorialStateStartTutorial() {
    milestone = analytic = TutorialManager::DefaultState_StartTutorial;
}

void TutorialStateStartTutorial::RunState(TutorialStateTriggers) {
    // Has to precede Complete, which asks the manager for the next step straight away.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->OnTutorialStart();
    Complete();
}

TutorialStateCompleteTutorial::TutorialStateCompleteTutorial() {
    milestone = analytic = TutorialManager::DefaultState_CompleteTutorial;
}

void TutorialStateCompleteTutorial::RunState(TutorialStateTriggers) {
    Complete();
    // Hidden last, so a hand shown during Complete goes away too.
    HideHand();
}

void TutorialStateCafePan::RunState(TutorialStateTriggers trigger) {
    if (trigger == TutorialStateTriggers::None) Complete();
}

// ---- Waiting ----

void TutorialStateWaitForTrigger::Initialise() {
    TutorialStateCounter::Initialise();
    // Only an empty start triggers a load: a place that is already loaded stays, even when it is
    // not triggerLocation.
    if (triggerLocation != Scenes::None && CurrentScene() == Scenes::None)
        if (TutorialManager* manager = TutorialManager::Instance()) manager->LoadWhenFree(triggerLocation);
}

// On the entry pass a street is recognised by the word "Street" in its scene name, case included;
// a place named otherwise has to be reached through the trigger itself.
void TutorialStateWaitForTrigger::RunState(TutorialStateTriggers trigger) {
    if (trigger == waitForTrigger) {
        Complete();
        return;
    }
    // Already in a street when this step begins: that counts as having arrived.
    if (trigger == TutorialStateTriggers::None && waitForTrigger == TutorialStateTriggers::OnReturnToStreet &&
        std::string(NameOf(CurrentScene())).find("Street") != std::string::npos)
        Complete();
}

// ---- The town ----

void TutorialStatePan::Initialise() {
    TutorialStateCounter::Initialise();
    // Clears a pan whose arrival never came; left true, it would make RunState ignore every
    // trigger.
    panning_ = false;
}

// Returns true once a pan has started, not when it has arrived; the arrival callback does the
// completing. On failure the interface is unlocked again, so the player is not shut out while the
// step waits for another chance.
bool TutorialStatePan::Pan() {
    TutorialWorld* world = TutorialWorld::Current();
    if (!world) {
        engine::Log::Info("Unable to Pan to that location");
        return false;
    }
    LockUI(true);
    // Initialise may have frozen the camera through disablePanning; it is released for the pan and
    // put back on arrival.
    DisableCameraPanning(false);
    // The result is stored after StartPan returns, so the callback is expected later: if it ran
    // inside the call, its false would be overwritten.
    panning_ = StartPan(*world, [this] {
        panning_ = false;
        DisableCameraPanning(disablePanning);
        LockUI(false);
        // Last on purpose: the next step may set its own lock on entry, and unlocking after that
        // would undo it.
        Complete();
    });
    if (!panning_) {
        engine::Log::Info("Unable to Pan to that location");
        LockUI(false);
    }
    return panning_;
}

void TutorialStatePan::RunState(TutorialStateTriggers trigger) {
    if (!HasTarget()) {
        engine::Log::Info("Overworld Location not set");
        return;
    }
    // A return to the overworld starts a pan whatever the counter says, so this check is what
    // keeps it to one. If the launch pass starts the pan, the return that follows finds panning_
    // or complete_ true and stops here.
    if (panning_ || complete_) return;
    if ((trigger == TutorialStateTriggers::None && counter == 0) ||
        trigger == TutorialStateTriggers::OnReturnToOverworld)
        if (Pan()) ++counter;
}

bool TutorialStatePanToStreetOnOverworld::StartPan(TutorialWorld& world, std::function<void()> onArrival) {
    return world.PanToStreet(street, std::move(onArrival));
}

// Does not wait for the click: it locks the town on entry and completes in the same call, leaving
// the lock in place. Without a marker no lock is set, yet the step still completes. A street that
// is not set never gets past the first check.
void TutorialStateWaitForStreetClickOnOverworld::RunState(TutorialStateTriggers trigger) {
    if (!IsStreet(street)) {
        engine::Log::Info("Overworld Location not set");
        return;
    }
    if (trigger != TutorialStateTriggers::None) return;
    TutorialWorld* world = TutorialWorld::Current();
    engine::Object* marker = world ? world->StreetLocation(street) : nullptr;
    if (marker) master_calls::LockUI({marker});
    DisableCameraPanning(disablePanning);
    Complete();
    ShowHand(ORIGIN);
}

// ---- The street ----

bool TutorialStatePanToStoreOnStreet::StartPan(TutorialWorld& world, std::function<void()> onArrival) {
    return world.PanToGame(game, std::move(onArrival));
}

// Also used by the step that waits for the round, to point at the shop again. If the shop is not
// found the lock is left as it was, but the camera and the hand are still set.
void TutorialStateWaitForStoreClickOnStreet::LockAllButStore() {
    TutorialWorld* world = TutorialWorld::Current();
    engine::Object* shop = world ? world->ShopForGame(game) : nullptr;
    if (shop) master_calls::LockUI({shop});
    DisableCameraPanning(disablePanning);
    ShowHand(ORIGIN);
}

void TutorialStateWaitForStoreClickOnStreet::RunState(TutorialStateTriggers trigger) {
    if (trigger != TutorialStateTriggers::None) return;
    // The hand is placed before Complete, so the next step's entry can still move it.
    LockAllButStore();
    Complete();
}

// ---- The first round ----

void TutorialStateWaitForGameCompleted::Initialise() {
    TutorialStateBase::Initialise();
    // Reset only here: once a round has been finished, leaving a later unfinished one still
    // counts.
    gameComplete = false;
    button_ = GetButton();
}

engine::Object* TutorialStateWaitForGameCompleted::GetButton() {
    return engine::FindObject(RESTART_BUTTON);
}

void TutorialStateWaitForGameCompleted::DisableButton(bool disable) {
    // The button may not have existed when the step was initialised, so it is looked up again when
    // needed.
    if (!button_) button_ = GetButton();
    engine::Object* target = button_.Get();
    if (!target) return;
    if (BetterButton* better = target->Get<BetterButton>())
        better->SetInteractable(!disable);
    else
        target->SetActive(!disable);
}

// Game events count only while the current scene is this step's game, so the exit has to arrive
// before the scene changes. A finished round runs entered, complete, exited, and the step is done.
// A round left early runs entered, exited, and the step keeps waiting until the street's return
// trigger locks the street to the shop again.
void TutorialStateWaitForGameCompleted::RunState(TutorialStateTriggers trigger) {
    if (CurrentScene() == game) {
        switch (trigger) {
            case TutorialStateTriggers::OnGameEntered:
                // Lifts the lock to the shop that the street step left behind.
                master_calls::UnlockUI();
                break;
            case TutorialStateTriggers::OnGameComplete:
                gameComplete = true;
                break;
            case TutorialStateTriggers::OnEndGamePanelOpened:
                if (disableButton) DisableButton(true);
                break;
            case TutorialStateTriggers::OnEndGamePanelClosed:
                if (disableButton) DisableButton(false);
                break;
            case TutorialStateTriggers::OnGameExited:
                if (gameComplete) {
                    master_calls::UnlockUI();
                    Complete();
                }
                break;
            default:
                break;
        }
        return;
    }
    // Back on the street without a finished round: point at the shop again.
    if (trigger == TutorialStateTriggers::OnReturnToStreet && !gameComplete) {
        TutorialWorld* world = TutorialWorld::Current();
        // The street is locked again only when the move succeeded.
        if (world && world->MoveToLastPlayedGame()) LockAllButStore();
    }
}

// ---- Places and waits ----

void TutorialStateGoToScene::RunState(TutorialStateTriggers trigger) {
    const bool here = CurrentScene() == scene;
    // Arrival is judged by the current scene, not by the trigger alone, so a return to some other
    // place does not complete the step.
    if (here && (trigger == TutorialStateTriggers::None || trigger == TutorialStateTriggers::OnReturnToOverworld ||
                 trigger == TutorialStateTriggers::OnReturnToStreet)) {
        Complete();
        return;
    }
    // A load asked for while another runs is dropped, so the tutorial asks once that one has ended.
    if (!here && trigger == TutorialStateTriggers::None)
        if (TutorialManager* manager = TutorialManager::Instance()) manager->LoadWhenFree(scene);
}

void TutorialStateWaitForNotInGame::Initialise() {
    TutorialStateBase::Initialise();
    button_ = engine::FindObject(RESTART_BUTTON);
}

void TutorialStateWaitForNotInGame::RunState(TutorialStateTriggers trigger) {
    switch (trigger) {
        case TutorialStateTriggers::OnEndGamePanelOpened:
        case TutorialStateTriggers::OnEndGamePanelClosed:
            if (engine::Object* target = button_.Get(); target && disableButton) {
                // One branch serves both events: opening gives off = true and disables the button,
                // closing gives false and restores it.
                const bool off = trigger == TutorialStateTriggers::OnEndGamePanelOpened;
                if (BetterButton* better = target->Get<BetterButton>())
                    better->SetInteractable(!off);
                else
                    target->SetActive(!off);
            }
            break;
        case TutorialStateTriggers::OnReturnToStreet:
        // A launch also counts as being out of the game.
        case TutorialStateTriggers::OnApplicationLaunched:
            Complete();
            break;
        default:
            break;
    }
}

void TutorialStateWaitForLevel::RunState(TutorialStateTriggers trigger) {
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return;
    switch (trigger) {
        case TutorialStateTriggers::OnReturnToOverworld:
        case TutorialStateTriggers::OnReturnToStreet:
        case TutorialStateTriggers::OnLevelUpPanelClosed:
            // Raised on each return or closed level-up panel; this step never lowers it.
            manager->QuestPlayButtonOverride = true;
            break;
        case TutorialStateTriggers::OnQuestPanelClosed:
        case TutorialStateTriggers::OnQuestPlayButtonPressed:
        case TutorialStateTriggers::OnApplicationQuit:
            // Gaining the level does not complete the step by itself; the check waits for the
            // quest panel to close, its play button or quitting. A player beyond the goal passes
            // too: with level 2 and a player at 4, 4 >= 2 holds.
            if (quest_world::PlayerLevel() >= level) Complete();
            break;
        default:
            break;
    }
}

// ---- The first reward ----

TutorialStatePlayedYourFirstGame::TutorialStatePlayedYourFirstGame() {
    milestone = "NewPlayerReward";
}

void TutorialStatePlayedYourFirstGame::RunState(TutorialStateTriggers trigger) {
    if (trigger != TutorialStateTriggers::OnReturnToStreet || counter != 0) return;
    // Counted before the words are shown, because with nothing to show the callback, and so
    // Complete, can run inside DisplayMessages.
    ++counter;
    const TutorialManager* manager = TutorialManager::Instance();
    const bool returning = manager && manager->IsReturningPlayer();
    // The answer is captured by value, so the ending is fixed when the speech starts: returning
    // players complete without coins, new ones get them first.
    DisplayMessages(Messages(), [this, returning] {
        if (returning)
            Complete();
        else
            GiveCoinsToNewPlayers();
    });
}

void TutorialStatePlayedYourFirstGame::LockUI(bool locked) {
    if (locked) {
        // The opening of the boxes and the figure's page must still answer.
        master_calls::LockUI(master_calls::OpeningLockExceptions());
        DisableCameraPanning(true);
    } else {
        master_calls::UnlockUI();
        DisableCameraPanning(disablePanning);
    }
}

// Exactly one path may finish the step: the callback when GiveCoins accepts, or the branch below
// when it returns false. Both unlock before completing, so the next step's lock survives, and a
// failed gift neither leaves the screen locked nor holds up the route.
void TutorialStatePlayedYourFirstGame::GiveCoinsToNewPlayers() {
    LockUI(true);
    const bool given = master_calls::GiveCoins(NEW_PLAYER_COINS, [this] {
        LockUI(false);
        Complete();
    });
    if (!given) {
        engine::Log::Error("No blind-box meter for the first reward");
        LockUI(false);
        Complete();
    }
}

}  // namespace knickets
