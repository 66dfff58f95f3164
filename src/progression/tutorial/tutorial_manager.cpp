/*
 * Runs the route as a stored index into tutorialStates. Initialise loads the stored values and
 * decides whether the route is active; ResumeTutorialOnLaunch then puts the index on the last
 * milestone, and UpdateProgress enters the step after it. From there events come in through
 * TriggerTutorialStateUpdate, which passes them to the current step, and UpdateProgress moves on
 * until IsTutorialComplete holds and CompleteTutorial ends the route. tutorialStates has to be
 * filled before Initialise runs, since its size sets where the route ends.
 */
#include "progression/tutorial/tutorial_manager.hpp"

#include "framework/panels/panel_manager.hpp"
#include "progression/quests/quest_panel.hpp"

#include "engine/scene/scene_manager.hpp"

#include <fmt/format.h>

#include "economy/collection/knicket_manager.hpp"
#include "economy/gifts/gift_controller.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/core/log.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/controls/tutorial_status.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_world.hpp"
#include "progression/tutorial/master_calls.hpp"
#include "progression/tutorial/tutorial_hand_hub.hpp"
#include "progression/tutorial/tutorial_state_base.hpp"
#include "progression/tutorial/tutorial_world.hpp"

namespace knickets {

namespace {

constexpr const char* TUTORIAL_ID = "FTU";  // the first-time-user route, as the analytics name it

bool NoLoadRunning() {
    const MasterController* master = MasterController::Instance();
    // With no master controller there is no load to wait for, so that counts as free.
    return !master || !master->IsTransitioning();
}

}  // namespace

// Defined here, where TutorialStateBase is a complete type; the header only declares it, and the
// vector of unique_ptr needs the full type to destroy its steps.
TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Initialize() {
    TutorialStatus::SetSource([] { return TutorialManager::Active(); });
}

void TutorialManager::Deinitialize() {
    TutorialStatus::SetSource({});
}

void TutorialManager::Start() {
    Initialise();
}

void TutorialManager::OnAppQuit() {
    TriggerTutorialStateUpdate(TutorialStateTriggers::OnApplicationQuit);
}

void TutorialManager::Initialise() {
    // Both Start and the launch pass call this; whichever comes first does the work.
    if (initialised_) return;
    initialised_ = true;
    currentTutorialMilestone_.Initialize("CurrentTutorialMilestone", "");
    currentTutorialStateIndex_.Initialize("TutorialStateVersioned", -1);
    maxTutorialIndex_.Initialize("MaxTutorialLevel", -1);
    shortTutorial_.Initialize("IsShortTutorial", false);
    // -1 means no limit has been set yet, so the last step becomes the limit: 30 steps give 29.
    if (maxTutorialIndex_.Value() == -1) maxTutorialIndex_ = StateCount() - 1;
    // A player with no stored version gets the current one, 5, and so matches neither of the
    // version 3 checks below.
    lastRunTutorialVersion_.Initialize(PLAYER_PREFS_LAST_RUN_TUTORIAL_VERSION, CURRENT_TUTORIAL_VERSION);

    // A player of the old town: figures owned, and a tutorial last run before the town was new.
    bool ownsFigures = false;
    if (MasterController* master = MasterController::Instance())
        ownsFigures = master->GetKnicketManager().GetKnicketUnlockCount() > 0;
    isReturningPlayer_.Initialize(PLAYER_PREFS_PLAYED_BEFORE_NEW_WORLD_ORDER,
                                  ownsFigures && lastRunTutorialVersion_.Value() < NEW_WORLD_ORDER_TUTORIAL_VERSION);
    if (isReturningPlayer_.Value()) ResetTutorial();

    const int level = quest_world::PlayerLevel();
    if (level > 3) {
        // Above level 3 the route counts as over. The index goes one past the last step, so
        // CurrentState gives null, and the return skips the quest list and the level-up
        // subscription.
        currentTutorialStateIndex_ = StateCount();
        if (!tutorialStates.empty()) currentTutorialMilestone_ = tutorialStates.back()->milestone;
        isTutorialActive_ = false;
        return;
    }
    if (!IsTutorialComplete()) {
        isTutorialActive_ = true;
        if (GiftController* gifts = GiftController::Instance()) gifts->HideGiftButton();
        // Shifts an index stored under version 3 for a level 3 player: 10 becomes 12 and 22
        // becomes 24, while 23 stays as it is.
        if (lastRunTutorialVersion_.Value() == NEW_WORLD_ORDER_TUTORIAL_VERSION &&
            currentTutorialStateIndex_.Value() <= 22 && level == 3)
            currentTutorialStateIndex_ = currentTutorialStateIndex_.Value() + 2;
    }
    // The order matters, since tutorialQuestIndex_ picks the entry: 0 plays the candy shop, 1
    // unlocks a shop and names no scene, 2 buys furniture in the cafe.
    tutorialQuestdata_ = {TutorialQuestData{ObjectiveType::Common_PlayGame, Scenes::CandyShop},
                          TutorialQuestData{ObjectiveType::Common_UnlockShop, Scenes::None},
                          TutorialQuestData{ObjectiveType::Common_BuyFurniture, Scenes::Cafe}};
    tutorialQuestIndex_.Initialize(PLAYER_PREFS_TUTORIAL_QUEST_INDEX, 0);
    if (PlayerLevelController* levels = PlayerLevelController::Instance())
        levels->OnPlayerLevelUp.Add(*this, &TutorialManager::PlayerLevelUpSubscriber);
}

void TutorialManager::ShowGiftButton() {
    if (GiftController* gifts = GiftController::Instance()) gifts->ShowGiftButton();
}

void TutorialManager::PlayerLevelUpSubscriber() {
    // The subscription is made even when the tutorial is already complete, so level-ups are
    // filtered here.
    if (isTutorialActive_) TriggerTutorialStateUpdate(TutorialStateTriggers::OnLevelUp);
}

// Two ends are possible. With 30 steps, index 30 ends the route at level 4 or above; otherwise the
// index has to reach the stored limit. A limit of 0 or -1 never counts as reached.
bool TutorialManager::IsTutorialComplete() const {
    const int index = currentTutorialStateIndex_.Value();
    if (index >= StateCount() && quest_world::PlayerLevel() >= MAX_LEVEL_POSSIBLE_IN_TUTORIAL) return true;
    return maxTutorialIndex_.Value() > 0 && index >= maxTutorialIndex_.Value();
}

TutorialStateBase* TutorialManager::CurrentState() const {
    const int index = currentTutorialStateIndex_.Value();
    // Null before the first step (-1) and past the last one, so callers have to check.
    return index >= 0 && index < StateCount() ? tutorialStates[index].get() : nullptr;
}

void TutorialManager::TriggerTutorialStateUpdate(TutorialStateTriggers trigger) {
    if (!initialised_ || IsTutorialComplete()) return;
    // Counted before the step is told, so that a step asking for the current quest sees the next
    // one. After the third claim the index is 3 and there is none left.
    if (trigger == TutorialStateTriggers::OnQuestClaimed) IncrementTutorialQuestIndex();
    if (TutorialStateBase* state = CurrentState()) state->Tick(trigger);
}

bool TutorialManager::ResumeTutorialOnLaunch() {
    if (!tutorialHasBeenLaunched_ && quest_world::PlayerLevel() <= MAX_LEVEL_POSSIBLE_IN_TUTORIAL) {
        Initialise();
        // The order matters: the milestone sets the index, UpdateProgress enters the step after
        // it, and only then is there a step to receive OnApplicationLaunched.
        ResumeFromMileStone();
        UpdateProgress();
        tutorialHasBeenLaunched_ = true;
        TriggerTutorialStateUpdate(TutorialStateTriggers::OnApplicationLaunched);
    }
    return tutorialHasBeenLaunched_;
}

void TutorialManager::ResumeFromMileStone() {
    if (!isTutorialActive_) {
        resumeFromMilestone_ = false;
        showAds = true;
        ShowGiftButton();
        return;
    }
    const std::string& saved = currentTutorialMilestone_.Value();
    if (saved.empty()) {
        resumeFromMilestone_ = false;
        return;
    }
    resumeFromMilestone_ = false;
    // Puts the index on the step that carries the saved milestone, and UpdateProgress moves on
    // from there: a milestone on step 7 resumes at step 8. Without a match the index stays as it
    // was loaded.
    for (int i = 0; i < StateCount(); ++i)
        if (!tutorialStates[i]->milestone.empty() && tutorialStates[i]->milestone == saved) {
            resumeFromMilestone_ = true;
            currentTutorialStateIndex_ = i;
            break;
        }
    if (currentTutorialStateIndex_.Value() >= ADS_FROM_STATE_INDEX) {
        showAds = true;
        ShowGiftButton();
    }
}

void TutorialManager::UpdateProgress() {
    if (currentTutorialStateIndex_.Value() <= 0) {
        engine::Log::Info("Start Tutorial From Scratch");
    } else if (resumeFromMilestone_) {
        engine::Log::Info("Resuming from Milestone: " + currentTutorialMilestone_.Value());
        resumeFromMilestone_ = false;
    } else {
        // Reached neither from index 0 or below nor on the first move after a milestone resume, so
        // the stored version changes only once the player moves on from a later step.
        lastRunTutorialVersion_ = CURRENT_TUTORIAL_VERSION;
    }
    currentTutorialStateIndex_ = currentTutorialStateIndex_.Value() + 1;
    // Tested after the increment, so the step at the limit is not entered: with a limit of 29,
    // leaving step 28 completes the tutorial.
    if (IsTutorialComplete()) {
        CompleteTutorial();
        return;
    }
    isTutorialActive_ = true;
    if (TutorialStateBase* state = CurrentState()) {
        state->Initialise();
        // None is the cue for a step to begin. It goes through the manager and not straight to
        // state, because Initialise may itself have skipped to another step.
        TriggerTutorialStateUpdate(TutorialStateTriggers::None);
    }
}

// Treats the given step as done and enters the one after it: passing step 7 starts step 8. For a
// step that is not in the list, the route moves on from where it stands.
void TutorialManager::SetTutorialState(const TutorialStateBase& state) {
    for (int i = 0; i < StateCount(); ++i)
        if (tutorialStates[i].get() == &state) {
            currentTutorialStateIndex_ = i;
            break;
        }
    UpdateProgress();
}

void TutorialManager::CompleteTutorial() {
    const int length = StateCount();
    if (shortTutorial_.Value() && currentTutorialStateIndex_.Value() < length - 3) {
        // The short route skips to its last step, which ends the tutorial for good.
        currentTutorialStateIndex_ = length - 2;
        // Raised before UpdateProgress, or the last step would be ended instead of entered. With
        // 30 steps the index is set to 28 and the limit to 30; UpdateProgress makes it 29, which
        // is below the limit, so step 29 runs. The next completion has index 30, is no longer
        // under 27, and falls through to the real end below.
        maxTutorialIndex_ = length;
        // The quests the player goes on with from here.
        if (PanelManager* panels = PanelManager::Instance())
            if (QuestPanel* quests = panels->GetPanel<QuestPanel>()) quests->Show();
        UpdateProgress();
        return;
    }
    if (TutorialWorld* world = TutorialWorld::Current()) world->DisableCameraPanning(false);
    isTutorialActive_ = false;
    QFPlayerPrefs::SetInt(PLAYER_PREFS_LAST_COMPLETED_TUTORIAL_VERSION, CURRENT_TUTORIAL_VERSION);
    QFPlayerPrefs::Save();
    CleanUpOldTutorialPlayerPrefs();
    ShowGiftButton();
    showAds = true;
    QuestPlayButtonOverride = false;
}

void TutorialManager::CleanUpOldTutorialPlayerPrefs() {
    QFPlayerPrefs::DeleteKey(PLAYER_PREFS_TUTORIAL_STATE_OLD);
    QFPlayerPrefs::DeleteKey(PLAYER_PREFS_OLD_TUTORIAL_SHOWN);
}

bool TutorialManager::HasCompletedOlderVersionedTutorial() const {
    // Without the key no completion was ever recorded, so the answer is false. A stored 4 counts
    // as older, a stored 5 does not.
    return QFPlayerPrefs::HasKey(PLAYER_PREFS_LAST_COMPLETED_TUTORIAL_VERSION) &&
           QFPlayerPrefs::GetInt(PLAYER_PREFS_LAST_COMPLETED_TUTORIAL_VERSION, 0) < CURRENT_TUTORIAL_VERSION;
}

void TutorialManager::ValidateTutorialState() const {
    (void)IsTutorialComplete();
}

void TutorialManager::OnTutorialStart() {
    // Lowers the limit so that the route ends early; the short flag then makes CompleteTutorial
    // jump to the last step.
    maxTutorialIndex_ = ShorterTutorialEndStateIndex;
    shortTutorial_ = true;
    QFLog::Log("Playing shorter tutorial", "yellow");
    QFAnalytics::TutorialType("short");
    engine::Log::Info(IsReturningPlayer() ? "Is Returning Player" : "Is NOT a Returning Player");
}

void TutorialManager::SendAnalytics(const std::string& analyticEvent, int stepIndex) {
    // Steps without an event name report nothing. The start and complete names go out as their own
    // events, without the step index.
    if (analyticEvent.empty()) return;
    if (analyticEvent == DefaultState_StartTutorial) {
        QFAnalytics::TutorialStart(TUTORIAL_ID);
    } else if (analyticEvent == DefaultState_CompleteTutorial) {
        QFAnalytics::TutorialComplete(TUTORIAL_ID);
    } else {
        EventDetails details;
        details.Set("tutorial_step", analyticEvent);
        details.Set("returning_player", IsReturningPlayer());
        QFAnalytics::TutorialStep(TUTORIAL_ID, stepIndex, &details);
    }
}

void TutorialManager::SaveMileStone(const std::string& milestone) {
    currentTutorialMilestone_ = milestone;
}

const TutorialQuestData* TutorialManager::GetCurrentTutorialQuestData() const {
    // Null when the tutorial is not active or the index has reached 3, the size of the list.
    if (!isTutorialActive_ || tutorialQuestIndex_.Value() >= static_cast<int>(tutorialQuestdata_.size()))
        return nullptr;
    return &tutorialQuestdata_[tutorialQuestIndex_.Value()];
}

void TutorialManager::IncrementTutorialQuestIndex() {
    tutorialQuestIndex_ = tutorialQuestIndex_.Value() + 1;
}

int TutorialManager::GetKeyCountForKnicketCount() const {
    constexpr int NEW_PLAYER_KEYS = 10;
    if (!IsReturningPlayer()) return NEW_PLAYER_KEYS;
    // A returning player is thanked by how many figures they brought with them.
    MasterController* master = MasterController::Instance();
    const int owned = master ? master->GetKnicketManager().GetKnicketUnlockCount() : 0;
    // Checked from the highest down, so the first match wins: 260 figures give 75 keys, and fewer
    // than 150 give the same 10 as a new player.
    if (owned >= 300) return 100;
    if (owned >= 250) return 75;
    if (owned >= 200) return 50;
    if (owned >= 150) return 20;
    return NEW_PLAYER_KEYS;
}

void TutorialManager::TutorialWait() {
    StartRoutine(DialogueBreak());
}

engine::Routine TutorialManager::DialogueBreak() {
    master_calls::LockUI({});
    co_await engine::wait::Seconds{DIALOGUE_WAIT_TIME};
    // Unlocked before the step is told, because the step may answer with a lock of its own, which
    // a later unlock would undo.
    master_calls::UnlockUI();
    TriggerTutorialStateUpdate(TutorialStateTriggers::OnDialogueBreak);
}

void TutorialManager::LoadWhenFree(Scenes scene) {
    StartRoutine(LoadAfterRunningLoad(scene));
}

engine::Routine TutorialManager::LoadAfterRunningLoad(Scenes scene) {
    co_await engine::wait::Until{&NoLoadRunning};
    master_calls::LoadPlace(scene);
}

void TutorialManager::ResetTutorial() {
    // -1 stands before the first step, so the next UpdateProgress enters step 0. The milestone is
    // cleared with it, or the launch pass would put the index back on the old step.
    currentTutorialStateIndex_ = -1;
    currentTutorialMilestone_ = "";
}

TutorialHandHub* TutorialManager::GetTutorialHandHub() const {
    // The master scene is built before anything in it wakes, so the hand cannot be handed over then.
    if (!tutorialHandHub)
        if (TutorialHandHub* hand = engine::FindObjectOfType<TutorialHandHub>()) tutorialHandHub = *hand;
    return tutorialHandHub.Get();
}

}  // namespace knickets
