// Choosing the next quest for a slot, and what claiming, skipping and buying do to a slot.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/events/progress_walk_manager.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_world.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

const TutorialQuestData* CurrentTutorialQuest() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial ? tutorial->GetCurrentTutorialQuestData() : nullptr;
}

// Gives 0 for an empty list, since max_element would return an end iterator that must not be read.
int Largest(const std::vector<int>& tiers) {
    return tiers.empty() ? 0 : *std::ranges::max_element(tiers);
}

bool EventActive() {
    const EventController* events = EventController::Instance();
    return events && events->GetEventState() == EventState::Active;
}
size_t EventLevel() {
    const EventController* events = EventController::Instance();
    // A negative level is raised to 0 before the cast, which would otherwise turn it into a huge
    // index.
    return events ? static_cast<size_t>(std::max(events->EventLevel(), 0)) : 0;
}

}  // namespace

// While a tutorial quest is current, the category asked for is ignored and the answer is the first
// Tutorial row matching its scene and objective type, or nothing. Otherwise all rows of the
// category come back in sheet order, which the event pick relies on.
std::vector<const QuestsData*> QuestController::GetQuests(ObjectiveCategory category) const {
    std::vector<const QuestsData*> rows;
    if (const TutorialQuestData* current = TutorialManager::Active() ? CurrentTutorialQuest() : nullptr) {
        for (const QuestsData& row : quests_.dataArray)
            if (row.objectiveCategory == ObjectiveCategory::Tutorial && row.scenes == current->scene &&
                row.objectiveType == current->objectiveType) {
                rows.push_back(&row);
                break;
            }
        return rows;
    }
    for (const QuestsData& row : quests_.dataArray)
        if (row.objectiveCategory == category) rows.push_back(&row);
    return rows;
}

// Tests run from general to particular: the place must be open, the row's own condition must hold,
// and the row must not clash with quests already held. Event rows skip the first and last group,
// so they can repeat and ignore locked shops.
bool QuestController::IsCandidate(const QuestsData& row) const {
    const bool event = row.objectiveCategory == ObjectiveCategory::Event;
    const Scenes scene = row.scenes;
    if (!event) {
        bool unlocked = scene == Scenes::None || scene == Scenes::Cafe;
        if (IsGame(scene)) unlocked = quest_world::ShopUnlocked(scene);
        // A street counts as open once at least one game whose shop stands in it is unlocked.
        if (IsStreet(scene) && scene != Scenes::Cafe) {
            for (const auto& entry : EnumTable<Scenes>::entries)
                if (IsGame(entry.value) && quest_world::ShopStreet(entry.value) == scene &&
                    quest_world::ShopUnlocked(entry.value))
                    unlocked = true;
        }
        if (!unlocked) return false;
    }
    switch (row.objectiveCondition) {
        case ObjectiveCondition::None:
            break;
        case ObjectiveCondition::GameUnplayed:
            if (quest_world::GamePlayed(scene)) return false;
            break;
        // The largest tier is used because any tier may become the requirement. With 10 shops, 8
        // unlocked and tiers 1, 2 and 3, only 2 are left, so the row is refused.
        case ObjectiveCondition::GamesLockedLeft:
            if (row.tiers.empty() || quest_world::ShopCount() - quest_world::UnlockedShopCount() < Largest(row.tiers))
                return false;
            break;
        case ObjectiveCondition::FurnitureUnboughtLeft:
            if (row.tiers.empty() || Largest(row.tiers) >= 99) return false;
            break;
    }
    if (event) return true;
    if (std::ranges::find(excludedQuests_, &row) != excludedQuests_.end()) return false;
    // Avoids two quests that the same play would advance. A row without a scene is refused if any
    // filled slot has its objective type; a row with a scene is refused only if a slot has both
    // the type and that scene.
    for (const auto& slot : questSlots_) {
        if (!slot || slot->IsEmpty() || !slot->Quest()) continue;
        const QuestsData& held = *slot->Quest();
        if (held.objectiveType != row.objectiveType) continue;
        if (row.scenes == Scenes::None || held.scenes == row.scenes) return false;
    }
    if (!TutorialManager::Active() && quest_world::HushletsStreetLocked() && IsGame(scene) &&
        quest_world::ShopStreet(scene) == Scenes::HushletsStreet)
        return false;
    return true;
}

std::vector<const QuestsData*> QuestController::GetAvailableQuests(const std::vector<const QuestsData*>& rows) const {
    std::vector<const QuestsData*> candidates;
    for (const QuestsData* row : rows)
        if (IsCandidate(*row)) candidates.push_back(row);
    return candidates;
}

// Draws a quest for each slot that reports NeedsReload. Slots are handled in order, and each pick
// limits the ones after it. Listeners are told once at the end, and only if something was started.
void QuestController::ReloadSlots() {
    if (!initialized_) {
        engine::Log::Error("Quest slots are not ready for a refresh yet");
        return;
    }
    // Starts from what every slot still points at, finished quests included, so a quest just
    // claimed is not drawn again at once. It also keeps the single tutorial row from filling
    // several slots.
    excludedQuests_.clear();
    for (const auto& slot : questSlots_)
        if (slot && slot->Quest()) excludedQuests_.push_back(slot->Quest());
    bool started = false;
    for (auto& slot : questSlots_) {
        if (!slot || !slot->NeedsReload()) continue;
        std::vector<const QuestsData*> candidates = GetAvailableQuests(GetQuests(slot->Category()));
        if (candidates.empty()) continue;
        if (slot->Category() == ObjectiveCategory::Event) {
            // A finished event quest holds its slot until the day's deadline, even when a current
            // tutorial quest makes NeedsReload true.
            if (!EventActive() || (slot->TimeLeft() > engine::TimeSpan() && slot->IsComplete())) continue;
            // One event quest a day, in sheet order: the row at the event's level.
            const QuestsData& row = *candidates[std::min<size_t>(EventLevel(), candidates.size() - 1)];
            engine::Log::Info("Picked event quest: " + row.ID());
            StartQuest(*slot, row);
        } else {
            // The list is not empty here, so the range has at least one index to give.
            const QuestsData& row = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
            engine::Log::Info("New quest " + row.ID());
            StartQuest(*slot, row);
        }
        excludedQuests_.push_back(slot->Quest());
        started = true;
    }
    if (started) {
        OnReloadSlots.Raise();
        UpdateNotifications();
    }
}

// An event quest takes the event's character. Other quests draw at random from givers not seen in
// another filled slot, and the slot being refilled is left out of that check so its old giver is
// free again. If all are taken, the enum's zero value is used. The loop needs the enum values to
// run from 0 without gaps.
ObjectiveCharacter QuestController::PickGiver(const QuestsData& row, const QuestSlot* except) const {
    if (row.objectiveCategory == ObjectiveCategory::Event)
        if (const EventController* events = EventController::Instance()) return events->GetObjectiveCharacter();
    std::vector<ObjectiveCharacter> free;
    for (int i = 0; i < OBJECTIVE_CHARACTER_COUNT; ++i) {
        const auto giver = static_cast<ObjectiveCharacter>(i);
        const bool held = std::ranges::any_of(questSlots_, [&](const auto& slot) {
            return slot && slot.get() != except && !slot->IsEmpty() && slot->QuestGiver() == giver;
        });
        if (!held) free.push_back(giver);
    }
    if (free.empty()) return ObjectiveCharacter{};
    return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

// The counter is kept per row ID, not per slot, so a row drawn again later, in whichever slot,
// goes on from where NextRequirement left it.
void QuestController::StartQuest(QuestSlot& slot, const QuestsData& row) {
    int counter = questTiers_[row.ID()].Value();
    const int requirement = NextRequirement(row.tiers, GetPlayerLevelTierIndex(), counter);
    questTiers_[row.ID()] = counter;
    slot.Begin(row, requirement, PickGiver(row, &slot), engine::DateTime::Now());
}

// Empties a slot without dropping its row. IsEmpty needs both full progress and Claimed, so a
// quest skipped at 2 of 5 is first raised to 5. SetProgress may report a completed quest to the
// tutorial on the way.
void QuestController::ExpireSlot(QuestSlot& slot) {
    if (slot.RawProgress() < static_cast<float>(slot.Requirement()))
        slot.SetProgress(static_cast<float>(slot.Requirement()));
    if (slot.Status() == QuestStatus::None || slot.Status() == QuestStatus::Seen) slot.SetStatus(QuestStatus::Claimed);
}

// Pays out and then empties the slot; the replacement is drawn by ReloadSlots, not here.
void QuestController::ClaimSlot(QuestSlot& slot) {
    // A second tap while the panel hides would pay again and claim the quest that replaced it.
    if (!slot.Quest() || !slot.IsComplete() || slot.Status() == QuestStatus::Claimed) return;
    quest_world::AddGems(slot.Quest()->gemReward);
    quest_world::AddExperience(CLAIM_EXPERIENCE);
    if (slot.Category() == ObjectiveCategory::Daily) {
        AddProgress(ObjectiveType::Common_CompleteDailyQuest, 1);
        AddProgress(ObjectiveType::Common_TotalDailyQuestsCompleted, 1);
    }
    const bool eventQuest = slot.Category() == ObjectiveCategory::Event;
    EventController* events = EventController::Instance();
    if (eventQuest && events) {
        const int level = events->EventLevel();
        // The level is read before this claim raises it, so keys come at levels 4, 9, 14 and so
        // on. Level 4 takes gift 0 and level 9 takes gift 1; beyond the end of the table the gift
        // is 0 keys.
        if ((level + 1) % 5 == 0) {
            engine::Log::Info("Claiming gift");
            const size_t gift = static_cast<size_t>(level / 5);
            quest_world::GiveKeys(gift < EVENT_KEY_GIFTS.size() ? EVENT_KEY_GIFTS[gift] : 0);
        }
    }
    // Has to come before OnReloadSlots, whose listeners look at IsEmpty to decide whether to hide.
    ExpireSlot(slot);
    if (eventQuest && events) {
        KnicketsAnalytics::EventQuestCompleted();
        events->SetEventLevel(events->EventLevel() + 1);
        // Compared after the increase: with a maximum of 20, the claim made at level 19 unlocks
        // the reward.
        if (events->EventLevel() >= events->MaxEventLevel) events->UnlockEventReward(false);
        if (ProgressWalkManager* walk = ProgressWalkManager::Instance()) walk->LevelChanged();
    }
    OnReloadSlots.Raise();
    UpdateNotifications();
    if (TutorialManager::Active())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnQuestClaimed);
}

// Pays no reward. With too few gems the store opens and the slot stays as it was. A skipped daily
// slot stays empty until its deadline unless unlimited quests are active.
void QuestController::SkipSlot(QuestSlot& slot) {
    if (!slot.Quest()) return;
    if (quest_world::Gems() < SKIP_GEM_COST) {
        quest_world::OpenGemStore();
        return;
    }
    KnicketsAnalytics::QuestSkipped(slot.QuestID(), slot.RequirementString(), slot.Quest()->gemReward);
    quest_world::SpendGems(SKIP_GEM_COST, "skip_quest");
    ExpireSlot(slot);
    OnReloadSlots.Raise();
    UpdateNotifications();
}

void QuestController::UnlimitedDailyQuests(QuestSlot& slot, int unlockCost) {
    if (quest_world::Gems() < unlockCost) {
        quest_world::OpenGemStore();
        return;
    }
    // TimeLeft is reported before the dates below change it.
    KnicketsAnalytics::QuestPaidDaily(slot.TimeLeft());
    quest_world::SpendGems(unlockCost, "unlocked_daily_slot");
    const engine::DateTime now = engine::DateTime::Now();
    slot.SetStartDate(now);
    // Bought on Monday at 15:00, this ends on Tuesday at 04:00. Moving the start date to now gives
    // the ordinary deadline that same hour.
    slot.SetUnlimitedEnd(now.Date().AddDays(1) + engine::TimeSpan::FromHours(QuestSlot::EXPIRY_HOUR));
    // Leaves the slot claimed, which together with the active unlimited period makes NeedsReload
    // true, so a new quest can come today.
    ExpireSlot(slot);
    if (OnReloadSlots.HasListeners()) {
        engine::Log::Info("Reload");
        OnReloadSlots.Raise();
    }
    UpdateNotifications();
}

}  // namespace knickets
