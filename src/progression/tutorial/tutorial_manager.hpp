#pragma once
// The first-run tutorial: a route of steps that leads a new player from the town to the first figures.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/quests/objective_type.hpp"
#include "progression/tutorial/tutorial_state_triggers.hpp"

namespace knickets {

class TutorialStateBase;
class TutorialHandHub;

/// One of the quests that the tutorial walks the player through, in order.
struct TutorialQuestData {
    ObjectiveType objectiveType = ObjectiveType::None;
    Scenes scene = Scenes::None;
};

class TutorialManager : public PersistentSingleton<TutorialManager> {
public:
    static constexpr int CURRENT_TUTORIAL_VERSION = 5;
    static constexpr int NEW_WORLD_ORDER_TUTORIAL_VERSION = 3;
    static constexpr int MAX_LEVEL_POSSIBLE_IN_TUTORIAL = 4;
    /// From this step on, a resumed tutorial lets adverts and the gift button back in.
    static constexpr int ADS_FROM_STATE_INDEX = 20;
    static constexpr float DIALOGUE_WAIT_TIME = 1.0f;  // scaled seconds the whole screen stays locked
    static constexpr const char* DefaultState_StartTutorial = "StartTutorial";
    static constexpr const char* DefaultState_CompleteTutorial = "CompleteTutorial";
    static constexpr const char* PLAYER_PREFS_LAST_COMPLETED_TUTORIAL_VERSION = "TutorialVersionCompleted";
    static constexpr const char* PLAYER_PREFS_TUTORIAL_STATE_OLD = "TutorialState";
    static constexpr const char* PLAYER_PREFS_OLD_TUTORIAL_SHOWN = "tutorial_shown";
    static constexpr const char* PLAYER_PREFS_PLAYED_BEFORE_NEW_WORLD_ORDER = "PlayedBeforeKnicketsWorld3.0.0";
    static constexpr const char* PLAYER_PREFS_LAST_RUN_TUTORIAL_VERSION = "TutorialVersionLastRun";
    static constexpr const char* PLAYER_PREFS_TUTORIAL_QUEST_INDEX = "TutorialQuestIndex";

    TutorialManager();
    ~TutorialManager() override;

    // Set when the master scene is built.
    mutable engine::Ref<TutorialHandHub> tutorialHandHub;  // found on first use
    int ShorterTutorialEndStateIndex = 0;
    bool showAds = false;
    std::vector<std::unique_ptr<TutorialStateBase>> tutorialStates;

    bool IsTutorialActive() const { return isTutorialActive_; }
    /// Whether a tutorial exists and is running.
    static bool Active() { return Instance() && Instance()->IsTutorialActive(); }
    bool IsTutorialComplete() const;
    bool IsReturningPlayer() const { return isReturningPlayer_.Value(); }
    /// The hub's pointing hand, found among the loaded objects the first time it is asked for.
    TutorialHandHub* GetTutorialHandHub() const;
    /// Hands the trigger to the current step; ignored once the tutorial is complete.
    void TriggerTutorialStateUpdate(TutorialStateTriggers trigger);
    /// The launch pass, once a run: resumes after the last milestone. Whether it has run.
    bool ResumeTutorialOnLaunch();
    void SetTutorialState(const TutorialStateBase& state);
    void SendAnalytics(const std::string& analyticEvent, int stepIndex);
    void SaveMileStone(const std::string& milestone);
    /// Leaves the current step and enters the next one.
    void UpdateProgress();
    void OnTutorialStart();
    void Initialise();

    int TutorialQuestIndex() const { return tutorialQuestIndex_.Value(); }
    const TutorialQuestData* GetCurrentTutorialQuestData() const;
    void IncrementTutorialQuestIndex();
    int GetKeyCountForKnicketCount() const;
    bool QuestPlayButtonOverride = false;
    /// Locks the whole screen for a moment, then tells the step.
    void TutorialWait();
    /// Loads the place as soon as no other load is running.
    void LoadWhenFree(Scenes scene);
    void ResetTutorial();
    void CompleteTutorial();
    void CleanUpOldTutorialPlayerPrefs();
    bool HasCompletedOlderVersionedTutorial() const;
    void ValidateTutorialState() const;

    int CurrentStateIndex() const { return currentTutorialStateIndex_.Value(); }
    const std::string& CurrentMilestone() const { return currentTutorialMilestone_.Value(); }
    TutorialStateBase* CurrentState() const;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void Start() override;
    void OnAppQuit() override;

private:
    void ResumeFromMileStone();
    void PlayerLevelUpSubscriber();
    static void ShowGiftButton();
    int StateCount() const { return static_cast<int>(tutorialStates.size()); }
    engine::Routine DialogueBreak();
    engine::Routine LoadAfterRunningLoad(Scenes scene);

    bool isTutorialActive_ = false;
    bool tutorialHasBeenLaunched_ = false;
    bool resumeFromMilestone_ = false;
    bool initialised_ = false;
    ObservablePrefString currentTutorialMilestone_;
    ObservablePrefBool isReturningPlayer_;
    ObservablePrefInt currentTutorialStateIndex_;
    ObservablePrefInt lastRunTutorialVersion_;
    ObservablePrefInt maxTutorialIndex_;
    ObservablePrefBool shortTutorial_;
    ObservablePrefInt tutorialQuestIndex_;
    std::array<TutorialQuestData, 3> tutorialQuestdata_{};
};

}  // namespace knickets
