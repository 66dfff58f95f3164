/*
 * Holds one quest place: a pointer to its sheet row, plus progress, status, giver and dates stored
 * under keys of its own. Load finds the row again from the stored ID, and Begin replaces the whole
 * state with a new quest. Whether the slot is complete, empty or due for a refill is not stored
 * but worked out from those values and the clock. QuestController changes the state through the
 * setters and asks NeedsReload when to draw.
 */
#include "progression/quests/quest_slot.hpp"

#include <algorithm>

#include "framework/util/time_formatter.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

std::string Key(const char* name, int slot) {
    // Slot 2's progress is stored under Q_QuestSlot_Progress_2. Changing a name or a slot number
    // cuts the slot off from what was saved.
    return std::string("Q_QuestSlot_") + name + "_" + std::to_string(slot);
}

bool TutorialQuestCurrentForSlots() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->GetCurrentTutorialQuestData() != nullptr;
}

}  // namespace

QuestSlot::QuestSlot(int slot, ObjectiveCategory category) : slot_(slot), category_(category) {
    questID.Initialize(Key("ID", slot), "");
    questRequirement.Initialize(Key("Requirement", slot), 0);
    questProgress.Initialize(Key("Progress", slot), 0.0f);
    questStartDate.Initialize(Key("StartDate", slot), engine::DateTime::Min());
    questStatus.Initialize(Key("Status", slot), QuestStatus::None);
    questGiver.Initialize(Key("Giver", slot), ObjectiveCharacter{});
    unlimitedQuests.Initialize(Key("Unlimited", slot), engine::DateTime::Min());
}

// When no row matches, the pointer stays null and the slot reads as empty, but the stored values
// are left alone. The rows must outlive the slot, since only their address is kept.
void QuestSlot::Load(const std::vector<const QuestsData*>& rows) {
    quest_ = nullptr;
    for (const QuestsData* row : rows)
        if (row->ID() == questID.Value()) {
            quest_ = row;
            return;
        }
}

void QuestSlot::Begin(const QuestsData& row, int requirement, ObjectiveCharacter giver, engine::DateTime now) {
    quest_ = &row;
    questID = row.ID();
    questRequirement = requirement;
    questGiver = giver;
    // The day a streak begins already counts as its first, so a streak of 3 opens at 1 of 3. The
    // value is assigned directly, so the tutorial is not told as it would be by SetProgress.
    questProgress = row.objectiveResetType == ObjectiveResetType::ConsecutiveDays ? 1.0f : 0.0f;
    questStatus = QuestStatus::None;
    questStartDate = now;
}

// Capped for display: a raw 7 against a requirement of 5 reads as 5. RawProgress gives the 7.
float QuestSlot::Progress() const {
    return std::min(questProgress.Value(), static_cast<float>(questRequirement.Value()));
}

void QuestSlot::SetProgress(float progress) {
    questProgress = progress;
    if (TutorialManager::Active() && IsComplete())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestComplete);
}

bool QuestSlot::IsComplete() const {
    // An event slot is judged by its stored numbers even when its row is gone, which lets
    // ReloadSlots see that today's event quest was already done.
    if (!quest_ && category_ != ObjectiveCategory::Event) return false;
    return questProgress.Value() >= static_cast<float>(questRequirement.Value());
}

bool QuestSlot::IsActive() const {
    return quest_ && questProgress.Value() < static_cast<float>(questRequirement.Value());
}

bool QuestSlot::IsEmpty() const {
    return !quest_ || (IsComplete() && Status() == QuestStatus::Claimed);
}

bool QuestSlot::ShowNotification() const {
    if (IsEmpty()) return false;
    // A daily quest also notifies while its status is still None, before any progress is made.
    return IsComplete() || (category_ == ObjectiveCategory::Daily && Status() == QuestStatus::None);
}

bool QuestSlot::UnlimitedQuestsActive() const {
    // Only the date is compared, so an end of Tuesday 04:00 stops counting as unlimited at Tuesday
    // 00:00. From then on TimeLeft uses the ordinary deadline.
    return engine::DateTime::Now() < unlimitedQuests.Value().Date();
}

engine::TimeSpan QuestSlot::TimeLeft() const {
    if (category_ == ObjectiveCategory::Persistent) return engine::TimeSpan::Max();
    const engine::DateTime now = engine::DateTime::Now();
    if (category_ == ObjectiveCategory::Daily && UnlimitedQuestsActive()) return unlimitedQuests.Value() - now;
    // Counts from the calendar day, not the hour of starting: a quest begun on Monday at 01:00 or
    // at 23:00 runs out on Tuesday at 04:00. The result is zero or negative once that has passed.
    const engine::DateTime expiry = questStartDate.Value().Date().AddDays(1) + engine::TimeSpan::FromHours(EXPIRY_HOUR);
    return expiry - now;
}

std::string QuestSlot::TimeLeftString() const {
    return TimeFormatter::GetString(TimeLeft(), 3);
}

// A disabled slot is never refilled, whatever else holds. A current tutorial quest asks for a
// refill of every other slot, even one holding a quest in progress.
bool QuestSlot::NeedsReload() const {
    if (DisableSlot) return false;
    if (TutorialQuestCurrentForSlots() || !quest_) return true;
    const bool expired = TimeLeft() <= engine::TimeSpan();
    switch (category_) {
        case ObjectiveCategory::Persistent:
            if (IsEmpty()) return true;
            break;
        case ObjectiveCategory::Daily:
        case ObjectiveCategory::Event:
            // A quest that is complete but not claimed survives its deadline, so the reward can
            // still be taken later.
            if ((!IsComplete() || IsEmpty()) && expired) return true;
            break;
        case ObjectiveCategory::Tutorial:
            break;
    }
    // During an unlimited period a claimed daily slot is refilled without waiting for the
    // deadline.
    return category_ == ObjectiveCategory::Daily && Status() == QuestStatus::Claimed && UnlimitedQuestsActive();
}

std::string QuestSlot::RequirementString() const {
    if (!quest_) return "";
    return QuestController::GetRequirementString(quest_->objectiveType, quest_->scenes, quest_->objectiveResetType,
                                                 quest_->objectiveCardinality, Requirement(), "");
}

std::string QuestSlot::ProgressString() const {
    if (!quest_) return "";
    return QuestController::GetProgressString(quest_->objectiveResetType, Requirement(), Progress());
}

std::string QuestSlot::RewardString() const {
    return quest_ ? QuestController::GetGemRewardString(quest_->gemReward) : "";
}

}  // namespace knickets
