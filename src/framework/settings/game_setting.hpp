#pragma once
// One place's tuning: its round length and the bonus coins a round may offer.
#include <memory>
#include <vector>

#include "framework/core/scenes.hpp"

namespace knickets {

struct GameSetting {
    Scenes Game = Scenes::None;
    /// Seconds; negative for a round without a timer, which ends by its own rule.
    int RoundTime = 0;
    int twoCoinScore = 0;
    int threeCoinScore = 0;
    // Shared by every record: changing one changes them all.
    std::shared_ptr<std::vector<int>> CoinSpawnCount;
    std::shared_ptr<std::vector<float>> CoinChances;
};

}  // namespace knickets
