/*
 * Keeps one trophy's state as two stored numbers, the tier index and the progress, and works the
 * rest out from them. TrophyTier() turns the index into the current tier's row, and the tests, the
 * texts and the payout go through it, so an index past the last tier leaves the texts blank and
 * nothing to claim. Progress arrives through the setters, while ClaimSlot() advances the index and
 * decides whether that progress survives.
 */
#include "progression/trophies/trophy_slot.hpp"

#include <algorithm>

#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/services/master_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_world.hpp"

namespace knickets {

TrophySlot::TrophySlot(std::array<const TrophiesData*, TIER_COUNT> tiers) : trophy_(tiers) {
    // Both keys contain TrophyID(), which reads trophy_[0], so the first tier must not be null.
    // Changing a prefix or an id points the slot at different stored values.
    trophyProgress_.Initialize("TrophyController_TrophySlot_Progress_" + TrophyID(), 0.0f);
    trophyTierIndex_.Initialize("TrophyController_TrophySlot_TierIndex_" + TrophyID(), 0);
}

const TrophiesData* TrophySlot::TrophyTier() const {
    const int index = trophyTierIndex_.Value();
    return index >= 0 && index < TIER_COUNT ? trophy_[index] : nullptr;
}

int TrophySlot::TrophyTierIndex() const {
    // TIER_COUNT itself is a valid result and means all four are claimed. A stored 7 reads as 4
    // and a stored -1 as 0.
    return std::clamp(trophyTierIndex_.Value(), 0, TIER_COUNT);
}

bool TrophySlot::IsComplete() const {
    const TrophiesData* tier = TrophyTier();
    return tier && RawProgress() >= static_cast<float>(tier->requirement);
}

bool TrophySlot::IsHidden() const {
    // Only the first tier can be hidden, and reaching its requirement reveals it even before it is
    // claimed.
    return TrophyTier() && !IsComplete() && trophy_[0]->isMystery && trophyTierIndex_.Value() == 0;
}

float TrophySlot::Progress() const {
    const TrophiesData* tier = TrophyTier();
    return tier ? std::min(RawProgress(), static_cast<float>(tier->requirement)) : RawProgress();
}

std::string TrophySlot::RequirementString() const {
    if (IsHidden()) return Localization::Get("QuestPanel/TrophyKeepPlaying").value_or("");
    const TrophiesData* tier = TrophyTier();
    if (!tier) return "";
    return QuestController::GetRequirementString(tier->objectiveType, tier->scenes, tier->objectiveResetType,
                                                 tier->objectiveCardinality, tier->requirement, "");
}

std::string TrophySlot::ProgressString() const {
    if (IsHidden()) return "<size=30>???";
    const TrophiesData* tier = TrophyTier();
    if (!tier) return "";
    std::string line;
    // A requirement of 1 gets no counter line, only the short requirement text.
    if (tier->requirement != 1) {
        // A single-round count only means something inside a round; on the streets it reads 0.
        const MasterController* master = MasterController::Instance();
        const bool outsideRound = master && IsStreet(master->currentGame);
        const bool showZero =
            tier->objectiveResetType == ObjectiveResetType::SingleRun && !IsComplete() && outsideRound;
        line = "<size=25>" +
               QuestController::GetProgressString(tier->objectiveResetType, tier->requirement,
                                                  showZero ? 0.0f : Progress()) +
               "</size>\n";
    }
    return line + QuestController::GetRequirementString(tier->objectiveType, tier->scenes, tier->objectiveResetType,
                                                        tier->objectiveCardinality, tier->requirement, "/Short");
}

std::string TrophySlot::RewardString() const {
    const TrophiesData* tier = TrophyTier();
    return tier ? QuestController::GetGemRewardString(tier->GemReward()) : "";
}

void TrophySlot::ClaimSlot() {
    const TrophiesData* claimed = TrophyTier();
    if (!claimed) return;
    quest_world::AddGems(claimed->GemReward());
    // Advance before asking for the tier again, so that `next` is the new one; `claimed` still
    // points at the row just paid.
    trophyTierIndex_ = trophyTierIndex_.Value() + 1;
    const TrophiesData* next = TrophyTier();
    // With matching ongoing tiers of 10 and 25, a raw count of 12 starts the second tier at 12 of
    // 25. After the last tier `next` is null, so the count is cleared.
    const bool carries = claimed->objectiveResetType == ObjectiveResetType::Ongoing && next &&
                         next->objectiveType == claimed->objectiveType && next->scenes == claimed->scenes &&
                         next->objectiveResetType == claimed->objectiveResetType;
    if (!carries) trophyProgress_ = 0.0f;
}

}  // namespace knickets
