/*
 * Names the events that Tick hands to a step's RunState, where each step picks out the few it
 * reacts to and ignores the rest.
 */
#pragma once
// What the tutorial may be waiting for; the game sends these when they happen.
namespace knickets {

enum class TutorialStateTriggers : int {
    // Not an event but the entry pass: many steps start their work on it, and a wait step left at
    // this default completes as soon as it is entered.
    None = 0,
    OnReturnToOverworld = 1,
    OnReturnToStreet = 2,
    OnGameEntered = 3,
    OnGameComplete = 4,
    OnGameExited = 5,
    OnEndGamePanelOpened = 6,
    OnEndGamePanelClosed = 7,
    OnQuestPanelOpened = 8,
    OnQuestComplete = 9,
    OnQuestClaimed = 10,
    OnQuestPanelClosed = 11,
    OnUnlockPanelOpened = 12,
    OnUnlockClaimed = 13,
    OnUnlockPanelClosed = 14,
    OnLevelUp = 15,
    OnLevelUpPanelClosed = 16,
    OnCafeOpened = 17,
    OnGetItemsPanelOpened = 18,
    OnGetItemsPanelClosed = 19,
    OnCustomisePanelOpened = 20,
    OnCustomisePanelClosed = 21,
    OnHUDPanelOpened = 22,
    OnQuestPlayButtonPressed = 23,
    OnGiftBoxOpened = 24,
    OnGiftBoxClosed = 25,
    OnDialogueBreak = 26,
    OnApplicationLaunched = 27,
    OnApplicationQuit = 28,
};

}  // namespace knickets
