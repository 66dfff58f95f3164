#pragma once
// One of the four quest places: the row it holds and that quest's stored state.
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "framework/observable/observable_pref.hpp"
#include "progression/quests/objective_type.hpp"
#include "progression/quests/quests.hpp"

namespace knickets {

class QuestSlot {
public:
    /// Daily and event quests run out at this hour of the day after they began.
    static constexpr double EXPIRY_HOUR = 4;

    QuestSlot(int slot, ObjectiveCategory category);
    QuestSlot(const QuestSlot&) = delete;
    QuestSlot& operator=(const QuestSlot&) = delete;

    /// Finds the stored quest among `rows`; none when it is no longer there.
    void Load(const std::vector<const QuestsData*>& rows);
    /// Takes the row with a fresh requirement and giver, at progress 0 (1 for a streak).
    void Begin(const QuestsData& row, int requirement, ObjectiveCharacter giver, engine::DateTime now);

    int Slot() const { return slot_; }
    ObjectiveCategory Category() const { return category_; }
    const QuestsData* Quest() const { return quest_; }
    const std::string& QuestID() const { return questID.Value(); }
    int Requirement() const { return questRequirement.Value(); }
    QuestStatus Status() const { return questStatus.Value(); }
    void SetStatus(QuestStatus status) { questStatus = status; }
    ObjectiveCharacter QuestGiver() const { return questGiver.Value(); }
    void SetQuestGiver(ObjectiveCharacter giver) { questGiver = giver; }
    engine::DateTime StartDate() const { return questStartDate.Value(); }
    engine::DateTime UnlimitedEnd() const { return unlimitedQuests.Value(); }
    void SetUnlimitedEnd(engine::DateTime end) { unlimitedQuests = end; }
    void SetStartDate(engine::DateTime start) { questStartDate = start; }

    float Progress() const;
    /// Stores raw progress; during the tutorial a set that leaves the quest complete tells it so.
    void SetProgress(float progress);
    float RawProgress() const { return questProgress.Value(); }

    bool DisableSlot = false;
    bool IsComplete() const;
    bool IsActive() const;
    bool IsEmpty() const;
    bool ShowNotification() const;
    bool UnlimitedQuestsActive() const;
    engine::TimeSpan TimeLeft() const;
    std::string TimeLeftString() const;
    bool NeedsReload() const;

    std::string RequirementString() const;
    std::string ProgressString() const;
    std::string RewardString() const;

private:
    int slot_;
    ObjectiveCategory category_;
    const QuestsData* quest_ = nullptr;
    ObservablePrefString questID;
    ObservablePrefInt questRequirement;
    ObservablePrefFloat questProgress;
    ObservablePrefDateTime questStartDate;
    ObservablePrefEnum<QuestStatus> questStatus;
    ObservablePrefEnum<ObjectiveCharacter> questGiver;
    ObservablePrefDateTime unlimitedQuests;
};

}  // namespace knickets
