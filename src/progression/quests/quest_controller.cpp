/*
 * Owns the four quest slots, credits play to them, resets them, finds them for other screens and
 * counts what deserves a badge. Start loads the slots and only then sets initialized_, which holds
 * back both the per-frame ReloadSlots and incoming progress until that point. Each progress call
 * goes through ObjectiveAddProgress to Credit, then refills the slots and recounts the
 * notifications. Lookups return plain pointers to slots that stay owned here, or null.
 */
#include "progression/quests/quest_controller.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/util/qf_extensions.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quest_world.hpp"
#include "progression/trophies/trophy_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

namespace {

// Without a master controller the place is None, which ObjectiveAddProgress refuses for game
// objectives.
Scenes CurrentPlace() {
    const MasterController* master = MasterController::Instance();
    return master ? master->currentGame : Scenes::None;
}

}  // namespace

// Defined here because the header only forward-declares QuestSlot, and destroying the unique_ptr
// slots needs the complete type.
QuestController::QuestController() = default;
QuestController::~QuestController() = default;

void QuestController::Initialize() {
    quests_ = Quests::Load();
    // Not written here: the first streak check stores the day.
    lastOpenDate_.Initialize("LastDateOpened", engine::DateTime::Today());
}

void QuestController::Start() {
    // The tutorial decides which quest comes first, so it must be set up before the slots load.
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->Initialise();
    // The order is fixed: slot 0 is persistent, 1 and 2 are daily and 3 is the event slot. The
    // line that disables the last slot relies on the event category standing at the end.
    const std::array<ObjectiveCategory, SLOT_COUNT> categories{ObjectiveCategory::Persistent, ObjectiveCategory::Daily,
                                                               ObjectiveCategory::Daily, ObjectiveCategory::Event};
    for (int i = 0; i < SLOT_COUNT; ++i) {
        questSlots_[i] = std::make_unique<QuestSlot>(i, categories[i]);
        questSlots_[i]->Load(GetQuests(categories[i]));
        if (const QuestsData* row = questSlots_[i]->Quest())
            engine::Log::Info(fmt::format("LOADING QUEST SLOT {}: {}", i, NameOf(row->objectiveType)));
    }
    // Shut until the event controller hears of a running event.
    questSlots_[SLOT_COUNT - 1]->DisableSlot = true;
    // Runs after the loop because it dereferences every slot without a null check.
    ReplaceDuplicateGivers();
    NotificationCount.AddObserver([this] { UpdateTotal(); });
    // The trophy controller is a separate object, so its observer's handle is kept for
    // Deinitialize to remove; otherwise the lambda could be called with a dead this.
    if (TrophyController* trophies = TrophyController::Instance())
        trophyObserver_ = trophies->NotificationCount.AddObserver([this] { UpdateTotal(); });
    StartRoutine(CheckStreak());
    initialized_ = true;
    UpdateNotifications();
}

void QuestController::Deinitialize() {
    if (TrophyController* trophies = TrophyController::Instance())
        trophies->NotificationCount.RemoveObserver(trophyObserver_);
}

void QuestController::Update() {
    if (initialized_) ReloadSlots();
}

// Gives a new giver to a quest whose giver is undefined or shared with another slot. Slots are
// handled in order and later ones see earlier changes: with givers A, B, A, slot 0 is picked anew,
// and slot 2 then keeps A as long as the new pick differs. A slot without a quest takes part in
// the comparison but is never changed.
void QuestController::ReplaceDuplicateGivers() {
    for (auto& slot : questSlots_) {
        bool duplicate = !IsDefined(slot->QuestGiver());
        for (auto& other : questSlots_)
            if (other != slot && other->QuestGiver() == slot->QuestGiver()) duplicate = true;
        if (duplicate && slot->Quest()) slot->SetQuestGiver(PickGiver(*slot->Quest(), slot.get()));
    }
}

// ---- Progress ----

void QuestController::AddProgress(ObjectiveType type, float amount) {
    ObjectiveAddProgress(type, CurrentPlace(), amount);
}

// The type of the amount selects the overload: 1.0f counts for the current place, while 1 counts
// for no scene. A game objective passed this way throws, since it needs a scene.
void QuestController::AddProgress(ObjectiveType type, int amount) {
    ObjectiveAddProgress(type, Scenes::None, static_cast<float>(amount));
}

void QuestController::AddProgress(ObjectiveType type, Scenes scene, int amount) {
    ObjectiveAddProgress(type, scene, static_cast<float>(amount));
}

void QuestController::AddProgressCurrentGame(ObjectiveType type, int amount) {
    ObjectiveAddProgress(type, CurrentPlace(), static_cast<float>(amount));
}

// Progress that arrives before the slots are loaded is logged and lost, not queued. Once they are
// loaded, a None type or a game objective without a scene throws before any slot changes.
void QuestController::ObjectiveAddProgress(ObjectiveType type, Scenes scene, float amount) {
    if (!initialized_) {
        engine::Log::Error("Quest slots are not loaded yet: progress cannot be taken");
        return;
    }
    if (type == ObjectiveType::None) throw std::invalid_argument("Type cannot be None (type)");
    if (IsGameObjective(type) && scene == Scenes::None)
        throw std::invalid_argument(fmt::format("Scene cannot be None for type: {} (scene)", NameOf(type)));
    // Credit compares scenes exactly, so wider quests need passes of their own. A common objective
    // done in a shop game is credited to the game, to its street if it has one, and to None for
    // the town; a game objective gets only this first pass.
    Credit(type, scene, amount);
    if (!IsGameObjective(type)) {
        // A common objective done in a game also counts for its street and for the whole town.
        if (IsGame(scene)) {
            const Scenes street = quest_world::ShopStreet(scene);
            if (street != Scenes::None) Credit(type, street, amount);
        }
        if (scene != Scenes::None) Credit(type, Scenes::None, amount);
    }
    // The slots are refilled before the count, so the badge reflects the slots as they now stand.
    ReloadSlots();
    UpdateNotifications();
}

void QuestController::Credit(ObjectiveType type, Scenes scene, float amount) {
    for (auto& slot : questSlots_) {
        if (!slot) {
            engine::Log::Error("Null slot in quest slots. Skipping....");
            continue;
        }
        const QuestsData* row = slot->Quest();
        if (slot->IsEmpty() || !row || row->objectiveType != type || row->scenes != scene) continue;
        // Remembered so that completion is reported once, on the crossing: with a requirement of
        // 10, going from 8 to 10 reports it, and later credit to the finished quest does not.
        const bool wasComplete = slot->IsComplete();
        slot->SetProgress(slot->Progress() + amount);
        if (!wasComplete && slot->IsComplete())
            KnicketsAnalytics::QuestCompleted(row->ID(), slot->RequirementString(), row->gemReward);
    }
    // Raised even when no slot matched, and once per pass, so a single call to AddProgress can be
    // heard up to three times with different scenes.
    OnAddProgress.Raise(type, scene, amount);
}

void QuestController::ResetProgress(ObjectiveResetType resetType) {
    if (resetType == ObjectiveResetType::Cumulative || resetType == ObjectiveResetType::Ongoing)
        throw std::invalid_argument("Reset type cannot be Cumulative or Ongoing (resetType)");
    // A broken day streak restarts at 1 because today is already its first day; the other types
    // restart at 0.
    const float restart = resetType == ObjectiveResetType::ConsecutiveDays ? 1.0f : 0.0f;
    for (auto& slot : questSlots_) {
        if (!slot || slot->IsEmpty() || slot->IsComplete()) continue;
        if (slot->Quest()->objectiveResetType == resetType) slot->SetProgress(restart);
    }
    // Raised whether or not any slot was reset.
    OnResetProgress.Raise(resetType);
}

void QuestController::ResetProgress(ObjectiveType type) {
    for (auto& slot : questSlots_) {
        if (!slot || slot->IsEmpty() || slot->IsComplete()) continue;
        if (slot->Quest()->objectiveType == type) slot->SetProgress(0);
    }
}

// ---- Lookups ----

QuestSlot* QuestController::GetQuestSlot(int i) {
    return i >= 0 && i < SLOT_COUNT ? questSlots_[i].get() : nullptr;
}

QuestSlot* QuestController::GetEventSlot() {
    for (auto& slot : questSlots_)
        if (slot && slot->Category() == ObjectiveCategory::Event) return slot.get();
    return nullptr;
}

bool QuestController::GetSlotByScenePredicate(const QuestSlot& slot, Scenes scene) {
    return slot.Quest() && slot.Quest()->scenes == scene;
}

bool QuestController::GetSlotByStreetPredicate(const QuestSlot& slot, Scenes street) {
    const QuestsData* row = slot.Quest();
    // Quests for no scene or for the Cafe belong to no street here, so they are turned away before
    // ShopStreet is asked.
    if (!row || row->scenes == Scenes::None || row->scenes == Scenes::Cafe) return false;
    return quest_world::ShopStreet(row->scenes) == street;
}

QuestSlot* QuestController::GetQuestSlotByScene(Scenes scene) {
    for (auto& slot : questSlots_)
        if (slot && GetSlotByScenePredicate(*slot, scene)) return slot.get();
    return nullptr;
}

namespace {

// Two passes let a quest that can be claimed win over an unfinished one, whatever their order: if
// slot 1 is under way and slot 2 is complete, slot 2 is returned. Within a pass the lowest index
// wins, and claimed slots never match.
template <class Slots, class Predicate>
QuestSlot* ActiveSlot(Slots& slots, Predicate matches) {
    for (auto& slot : slots)
        if (slot && matches(*slot) && slot->IsComplete() && slot->Status() != QuestStatus::Claimed) return slot.get();
    for (auto& slot : slots)
        if (slot && matches(*slot) && slot->Status() != QuestStatus::Claimed) return slot.get();
    return nullptr;
}

}  // namespace

QuestSlot* QuestController::GetActiveQuestSlotByScene(Scenes scene) {
    return ActiveSlot(questSlots_, [&](const QuestSlot& s) { return GetSlotByScenePredicate(s, scene); });
}

QuestSlot* QuestController::GetActiveQuestSlotByStreet(Scenes street) {
    return ActiveSlot(questSlots_, [&](const QuestSlot& s) { return GetSlotByStreetPredicate(s, street); });
}

std::vector<QuestSlot*> QuestController::GetActiveQuestSlotsByStreet(Scenes street) {
    std::vector<QuestSlot*> found;
    // Unlike ActiveSlot, this does not test for a claimed status and keeps slot order, with no
    // preference for complete quests.
    for (auto& slot : questSlots_)
        if (slot && !slot->IsEmpty() && (slot->IsActive() || slot->IsComplete()) &&
            GetSlotByStreetPredicate(*slot, street))
            found.push_back(slot.get());
    return found;
}

// ---- Notifications ----

void QuestController::UpdateNotifications() {
    int count = 0;
    // A disabled slot cannot be claimed, so it must not keep the badge on.
    for (auto& slot : questSlots_)
        if (slot && !slot->DisableSlot && slot->ShowNotification()) ++count;
    NotificationCount = count;
    UpdateTotal();
}

void QuestController::UpdateTotal() {
    const TrophyController* trophies = TrophyController::Instance();
    // Both counts are read afresh instead of adding differences, so the observers and
    // UpdateNotifications can all call this in any order or repeatedly.
    TotalNotificationCount = NotificationCount.Value() + (trophies ? trophies->NotificationCount.Value() : 0);
}

void QuestController::QuestPanelShown() {
    for (auto& slot : questSlots_) {
        if (!slot || !slot->Quest() || slot->IsComplete()) continue;
        // Opening the panel ends a single-run attempt, so unfinished progress of this type goes
        // back to 0. The call by reset type also raises OnResetProgress; with no such quest held,
        // nothing is raised.
        if (slot->Quest()->objectiveResetType != ObjectiveResetType::SingleRun) continue;
        slot->SetProgress(0);
        ResetProgress(ObjectiveResetType::SingleRun);
    }
    for (auto& slot : questSlots_)
        if (slot && slot->Status() == QuestStatus::None) slot->SetStatus(QuestStatus::Seen);
    // Counted after the new quests have been marked Seen, so ShowNotification answers for the
    // updated status.
    UpdateNotifications();
}

// ---- Streaks ----

engine::Routine QuestController::CheckStreak() {
    // The wait also lets Start finish: before initialized_ is set, the streak's progress would be
    // refused.
    co_await engine::wait::Seconds{STREAK_CHECK_DELAY};
    const engine::DateTime today = engine::DateTime::Today();
    // Cut to the date so that whole days are compared, whatever the time of day.
    const engine::DateTime last = lastOpenDate_.Value().Date();
    // If the stored day is Monday, a start on Tuesday adds a day, one on Wednesday or later breaks
    // the streak, and another on Monday changes nothing.
    if (last.AddDays(1) == today) {
        engine::Log::Info("Streak incremented!");
        AddProgress(ObjectiveType::Common_NewDay, 1);
    } else if (last.AddDays(1) < today) {
        ResetProgress(ObjectiveResetType::ConsecutiveDays);
    }
    // Stored at every check, even on a first start, or the next day would not know it follows this one.
    lastOpenDate_ = today;
    lastOpenDate_.Save();
}

void QuestController::ReloadSlotFormPlayerPrefs(int i) {
    QuestSlot* slot = GetQuestSlot(i);
    if (!slot) return;
    slot->Load(GetQuests(slot->Category()));
    // Listeners are told last, so they draw the slot after it has been loaded and any gap filled.
    ReloadSlots();
    OnReloadSlots.Raise();
}

engine::Routine QuestController::TestQuests() {
    const std::string line(36, '-');
    engine::Log::Info("Testing Quests");
    engine::Log::Info(line);
    // The loop holds a reference into the sheet across frames, so UseSheet must not replace the
    // sheet while this runs. Slot 0 loses the quest it held.
    for (const QuestsData& row : quests_.dataArray) {
        co_await engine::wait::EndOfFrame{};
        StartQuest(*questSlots_[0], row);
        OnReloadSlots.Raise();
        UpdateNotifications();
    }
    engine::Log::Info(line);
}

void QuestController::CheckEventLevelForChristmas() {
    EventController* events = EventController::Instance();
    // Only the event level decides; below the maximum, or without an event controller, nothing
    // happens.
    if (events && events->EventLevel() >= events->MaxEventLevel) events->UnlockEventReward(false);
}

}  // namespace knickets
