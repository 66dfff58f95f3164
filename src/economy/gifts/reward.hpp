#pragma once
// One reward of a kind and an amount, as the advent calendar hands them out, and how it is claimed.
#include <functional>
#include <string>

namespace knickets {

enum class RewardType : int { Gem = 0, Coin = 1, Key = 2, BlindBox = 3 };

class Reward {
public:
    Reward() = default;
    Reward(RewardType type, int amount) : rewardType(type), rewardAmount(amount) {}

    RewardType Type() const { return rewardType; }
    int Amount() const { return rewardAmount; }

    /// Shows the reward on the gift screen (boxes in an opening) and pays it; `onComplete` runs after.
    void Claim(std::function<void()> onComplete) const;
    /// The rich-text icon of gems and coins; empty for the other kinds.
    std::string GetIconString() const;
    std::string GetAmountString() const { return std::to_string(rewardAmount); }
    std::string GetFullString() const { return GetAmountString() + " " + GetIconString(); }

    RewardType rewardType = RewardType::Gem;
    int rewardAmount = 0;
};

}  // namespace knickets
