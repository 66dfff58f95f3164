#pragma once
// The player's quest slots: what is asked, how far along it is, and what it pays.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/quests/objective_type.hpp"
#include "progression/quests/quests.hpp"

namespace knickets {

class QuestSlot;

class QuestController : public PersistentSingleton<QuestController> {
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int SKIP_GEM_COST = 10;
    static constexpr int CLAIM_EXPERIENCE = 10;
    static constexpr int TIERS_PER_LEVEL_RANGE = 3;
    static constexpr std::array<int, 5> QUEST_LEVEL_TIERS{11, 26, 40, 56, 71};
    /// Every fifth event quest also gives keys: at event levels 4, 9 and 14.
    static constexpr std::array<int, 3> EVENT_KEY_GIFTS{8, 5, 10};
    static constexpr float STREAK_CHECK_DELAY = 1.0f;  // scaled seconds after start-up

    QuestController();
    ~QuestController() override;

    /// Fractional progress for the objective in the scene of the current place.
    void AddProgress(ObjectiveType type, float amount);
    /// Progress for the objective, counted for no scene in particular.
    void AddProgress(ObjectiveType type, int amount);
    void AddProgress(ObjectiveType type, Scenes scene, int amount);
    /// Progress for the objective in the scene of the current place.
    void AddProgressCurrentGame(ObjectiveType type, int amount);
    /// Resets every occupied, unfinished quest with this reset type.
    void ResetProgress(ObjectiveResetType resetType);
    /// Puts every occupied, unfinished quest on this objective back to 0, in any scene; tells no one.
    void ResetProgress(ObjectiveType type);
    static float GetNewProgress(ObjectiveResetType resetType, float oldProgress, float newProgress);

    QuestSlot* GetQuestSlot(int i);
    QuestSlot* GetEventSlot();
    QuestSlot* GetQuestSlotByScene(Scenes scene);
    /// The scene's complete-and-unclaimed slot, else its first unclaimed one, else null.
    QuestSlot* GetActiveQuestSlotByScene(Scenes scene);
    QuestSlot* GetActiveQuestSlotByStreet(Scenes street);
    std::vector<QuestSlot*> GetActiveQuestSlotsByStreet(Scenes street);
    static bool GetSlotByScenePredicate(const QuestSlot& slot, Scenes scene);
    static bool GetSlotByStreetPredicate(const QuestSlot& slot, Scenes street);

    /// Pays a complete quest once; a second tap, or one on an unfinished quest, does nothing.
    void ClaimSlot(QuestSlot& slot);
    void SkipSlot(QuestSlot& slot);
    void UnlimitedDailyQuests(QuestSlot& slot, int unlockCost);
    void QuestPanelShown();
    void CheckEventLevelForChristmas();
    /// Fills the slots that need a quest; runs every frame.
    void ReloadSlots();
    void ReloadSlotFormPlayerPrefs(int slot);
    /// For trying the sheet out: puts every row in slot 0 in turn, a frame apart.
    engine::Routine TestQuests();
    bool Initialized() const { return initialized_; }

    Observable<int> NotificationCount;
    Observable<int> TotalNotificationCount;
    engine::Signal<ObjectiveType, Scenes, float> OnAddProgress;
    engine::Signal<ObjectiveResetType> OnResetProgress;
    engine::Signal<> OnReloadSlots;

    // The words every quest and trophy text goes through.
    static std::string GetRequirementTerm(ObjectiveType type, Scenes scene, ObjectiveResetType resetType,
                                          ObjectiveCardinality cardinality, const std::string& postfix);
    static std::string GetRequirementString(ObjectiveType type, Scenes scene, ObjectiveResetType resetType,
                                            ObjectiveCardinality cardinality, int requirement,
                                            const std::string& postfix);
    static std::string GetProgressString(ObjectiveResetType resetType, int requirement, float progress);
    static std::string GetGemRewardString(int reward);
    static int GetPlayerLevelTierIndex();
    static int LevelTierIndex(int level);
    static int PrettyRound(float f);
    /// The requirement for a start with this repeat counter in this level tier; advances the counter.
    static int NextRequirement(const std::vector<int>& tiers, int levelTier, int& counter);

    const Quests& Sheet() const { return quests_; }
    /// Another sheet instead of the shipped one; before the slots load.
    void UseSheet(Quests sheet) { quests_ = std::move(sheet); }

protected:
    void Initialize() override;
    void Start() override;
    void Update() override;
    void Deinitialize() override;

private:
    void ObjectiveAddProgress(ObjectiveType type, Scenes scene, float amount);
    void Credit(ObjectiveType type, Scenes scene, float amount);
    std::vector<const QuestsData*> GetQuests(ObjectiveCategory category) const;
    std::vector<const QuestsData*> GetAvailableQuests(const std::vector<const QuestsData*>& rows) const;
    bool IsCandidate(const QuestsData& row) const;
    void StartQuest(QuestSlot& slot, const QuestsData& row);
    ObjectiveCharacter PickGiver(const QuestsData& row, const QuestSlot* except) const;
    void ReplaceDuplicateGivers();
    void ExpireSlot(QuestSlot& slot);
    void UpdateNotifications();
    void UpdateTotal();
    engine::Routine CheckStreak();

    Quests quests_;
    std::array<std::unique_ptr<QuestSlot>, SLOT_COUNT> questSlots_;
    std::vector<const QuestsData*> excludedQuests_;
    ObservablePrefDictionary<ObservablePrefInt, int> questTiers_{"Q_", 0};
    ObservablePrefDateTime lastOpenDate_;
    bool initialized_ = false;
    int trophyObserver_ = 0;
};

}  // namespace knickets
