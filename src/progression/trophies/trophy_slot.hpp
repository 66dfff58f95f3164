#pragma once
// One trophy: its four tiers, how many are claimed, and the progress towards the current one.
#include <array>
#include <string>

#include "framework/observable/observable_pref.hpp"
#include "progression/trophies/trophies.hpp"

namespace knickets {

class TrophySlot {
public:
    static constexpr int TIER_COUNT = 4;

    TrophySlot(std::array<const TrophiesData*, TIER_COUNT> tiers);
    TrophySlot(const TrophySlot&) = delete;
    TrophySlot& operator=(const TrophySlot&) = delete;

    /// The tier being worked on; null once every tier is claimed.
    const TrophiesData* TrophyTier() const;
    const TrophiesData* Tier(int index) const { return trophy_[index]; }
    const std::string& TrophyID() const { return trophy_[0]->trophyID; }
    int TrophyTierIndex() const;
    bool IsEmpty() const { return TrophyTier() == nullptr; }
    bool IsComplete() const;
    bool IsHidden() const;
    float Progress() const;
    void SetProgress(float progress) { trophyProgress_ = progress; }
    float RawProgress() const { return trophyProgress_.Value(); }
    void SetRawProgress(float progress) { trophyProgress_ = progress; }

    std::string RequirementString() const;
    std::string ProgressString() const;
    std::string RewardString() const;

    /// Pays the tier and moves on; progress carries over only between matching ongoing tiers.
    void ClaimSlot();
    void Load() {}

private:
    std::array<const TrophiesData*, TIER_COUNT> trophy_;
    ObservablePrefFloat trophyProgress_;
    ObservablePrefInt trophyTierIndex_;
};

}  // namespace knickets
