#pragma once
// The game-wide tuning: the price of a blind box in coins, the rarity weights of figure draws, the
// street's coin timers and the free gift's timing. Compiled in; a few hub counters change it at run time.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"

namespace knickets {

struct GlobalSettings {
    std::string ObjectId = "t78yYDObMG";
    std::optional<engine::DateTime> UpdatedAt = engine::DateTime::Min();
    /// Coins that fill the blind-box meter once.
    int BlindBagUnlockThreshold = 100;
    // Rarity weights, in the order Common, Rare, Ultra Rare, Special Edition, Limited Edition.
    std::vector<float> KnicketTypeUnlockProbability1stUnlock{0, 0.5f, 0.5f, 0, 0};
    std::vector<float> KnicketTypeUnlockProbability2ndTo5thUnlock{0.11f, 0.49f, 0.25f, 0.14f, 0.01f};
    std::vector<float> KnicketTypeUnlockProbability6thOnwardsUnlock{0.5f, 0.29f, 0.1f, 0.1f, 0.01f};
    int FashionBoutiqueUnlockThreshold = 150;
    float VIPFashionBoutiqueUnlockPercentage = 0.15f;
    std::vector<int> VIPKnicketTypeUnlocks{2, 4, 3, 1, 0, 0};
    float CoinSpawnTimeWalk = 60;  // minutes
    int CoinSpawnCountWalk = 0;    // walking coins given in this period; kept for the run only
    std::array<float, 4> CoinChancesWalk{0.1f, 0.4f, 0.4f, 0.1f};
    float CoinSpawnTimeHidden = 1;  // hours
    int CoinSpawnCountHidden = 1;
    int CoinSpawnMaxWalk = 4;
    int GiftWaitMins = 180;
    int GiftCoinsMin = 60;
    int GiftCoinsMax = 88;

    std::string ToString() const;
};

}  // namespace knickets
