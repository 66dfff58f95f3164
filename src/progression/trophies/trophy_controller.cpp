/*
 * Owns the trophy slots and moves them through progress, completion and claim. BuildTrophies
 * groups the sheet rows by ID into slots; Start then subscribes to QuestController, whose progress
 * and reset signals drive the slots from there on. Changes to the slots end in OnReloadSlots so
 * that cells redraw, and NotificationCount is recounted where the number of complete slots can
 * change.
 */
#include "progression/trophies/trophy_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/trophies/trophy_slot.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

// Constructor and destructor are defined here because destroying the unique_ptr slots needs the
// complete TrophySlot type.
TrophyController::TrophyController() = default;
TrophyController::~TrophyController() = default;

void TrophyController::Initialize() {
    sheet_ = Trophies::Load();
    BuildTrophies(sheet_);
}

void TrophyController::BuildTrophies(const Trophies& sheet) {
    // The slots point into sheet_, so a caller's sheet is copied first and may go away afterwards.
    // Initialize passes sheet_ itself, which needs no copy.
    if (&sheet != &sheet_) sheet_ = sheet;
    trophySlots_.clear();
    std::vector<std::string> ids;
    // Collects the IDs in order of first appearance, which becomes the slot order even if the rows
    // of a trophy lie apart.
    for (const TrophiesData& row : sheet_.dataArray)
        if (std::ranges::find(ids, row.trophyID) == ids.end()) ids.push_back(row.trophyID);
    for (const std::string& id : ids) {
        std::vector<const TrophiesData*> group;
        for (const TrophiesData& row : sheet_.dataArray)
            if (row.trophyID == id) group.push_back(&row);
        std::ranges::stable_sort(group, {}, [](const TrophiesData* row) { return EnumNumber(row->trophyTierType); });
        std::array<const TrophiesData*, TrophySlot::TIER_COUNT> tiers{};
        // Stops at the first gap or duplicate but keeps the tiers before it: Bronze, Silver,
        // Ultimate logs an error and leaves a trophy of two tiers. Of two Bronze rows the earlier
        // one in the sheet is used, as the sort is stable.
        for (int i = 0; i < TrophySlot::TIER_COUNT; ++i) {
            if (i >= static_cast<int>(group.size()) || EnumNumber(group[i]->trophyTierType) != i) {
                engine::Log::Error(fmt::format("Trophy ({}) is invalid", id));
                break;
            }
            tiers[i] = group[i];
        }
        // Without a Bronze row there is nothing to start from, so no slot is made.
        if (tiers[0]) trophySlots_.push_back(std::make_unique<TrophySlot>(tiers));
    }
    loaded_ = true;
    UpdateNotifications();
}

void TrophyController::Start() {
    if (QuestController* quests = QuestController::Instance()) {
        quests->OnAddProgress.Add(*this, &TrophyController::AddProgress);
        // ResetProgress is overloaded, and the lambda picks the version that takes a reset type.
        quests->OnResetProgress.Add(*this, [this](ObjectiveResetType type) { ResetProgress(type); });
    }
}

void TrophyController::AddProgress(ObjectiveType type, Scenes scene, float amount) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Progress made during the tutorial is dropped, not saved up for later.
    if (tutorial && tutorial->IsTutorialActive()) return;
    for (auto& slot : trophySlots_) {
        const TrophiesData* tier = slot->TrophyTier();
        if (!tier || tier->objectiveType != type || tier->scenes != scene) continue;
        // Remembered so that completion is reported once: with a requirement of 10, going from 8
        // to 12 reports it, and going on to 15 does not.
        const bool wasComplete = slot->IsComplete();
        slot->SetRawProgress(QuestController::GetNewProgress(tier->objectiveResetType, slot->RawProgress(), amount));
        if (!wasComplete && slot->IsComplete())
            KnicketsAnalytics::TrophyCompleted(slot->RequirementString(), slot->TrophyTierIndex());
    }
    OnReloadSlots.Raise();
    UpdateNotifications();
}

void TrophyController::ResetProgress(ObjectiveResetType resetType) {
    for (auto& slot : trophySlots_) {
        const TrophiesData* tier = slot->TrophyTier();
        // Complete tiers are spared, so a reward not yet claimed survives the reset. The
        // notification count needs no update for the same reason.
        if (tier && !slot->IsComplete() && tier->objectiveResetType == resetType) slot->SetRawProgress(0);
    }
    OnReloadSlots.Raise();
}

void TrophyController::ResetProgress(ObjectiveType type) {
    for (auto& slot : trophySlots_) {
        const TrophiesData* tier = slot->TrophyTier();
        if (tier && !slot->IsComplete() && tier->objectiveType == type) slot->SetRawProgress(0);
    }
    OnReloadSlots.Raise();
}

void TrophyController::ClaimSlot(TrophySlot& slot) {
    // Claimed before the signal, so cells redraw from the slot's new state.
    slot.ClaimSlot();
    OnReloadSlots.Raise();
    UpdateNotifications();
}

TrophySlot* TrophyController::GetTrophySlot(int i) {
    return i >= 0 && i < TrophyCount() ? trophySlots_[i].get() : nullptr;
}

int TrophyController::TrophyCount() const {
    // Tells a sheet not yet loaded from a loaded one that has no trophies; only the first is
    // logged.
    if (!loaded_) {
        engine::Log::Info("Trophy Slots null");
        return 0;
    }
    return static_cast<int>(trophySlots_.size());
}

TrophySlot* TrophyController::GetTrophySlotByID(const std::string& id) {
    for (auto& slot : trophySlots_)
        if (slot->TrophyID() == id) return slot.get();
    return nullptr;
}

TrophySlot* TrophyController::FindTrophySlotByName(const std::string& id) {
    TrophySlot* slot = GetTrophySlotByID(id);
    if (!slot) engine::Log::Info("Unable to find trophy with ID: " + id);
    return slot;
}

// Compares the current tier only and returns the first match in slot order. A slot with no current
// tier is passed over.
TrophySlot* TrophyController::GetTrophySlotByObjectiveType(ObjectiveType type) {
    for (auto& slot : trophySlots_)
        if (slot->TrophyTier() && slot->TrophyTier()->objectiveType == type) return slot.get();
    return nullptr;
}

TrophySlot* TrophyController::GetTrophySlotByScene(Scenes scene) {
    for (auto& slot : trophySlots_)
        if (slot->TrophyTier() && slot->TrophyTier()->scenes == scene) return slot.get();
    return nullptr;
}

std::string TrophyController::GetTierName(int currentTier) {
    return std::string(NameOf(static_cast<TrophyTierType>(currentTier)));
}

// Counts afresh instead of adjusting the old number, so it is correct after any change, provided
// it is called once the slots are updated.
void TrophyController::UpdateNotifications() {
    NotificationCount =
        static_cast<int>(std::ranges::count_if(trophySlots_, [](const auto& slot) { return slot->IsComplete(); }));
}

}  // namespace knickets
