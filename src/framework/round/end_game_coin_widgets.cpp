/*
 * A coin count enters through EndGameCoinReward, which passes the same number to the row of places
 * and to the bar; either one may be unset.
 */
#include "framework/round/end_game_coin_widgets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/object.hpp"

namespace knickets {

void EndGameCoinImage::Earned(bool earned) {
    if (earnedCoin) earnedCoin->SetActive(earned);
}

void EndGameCoinCounter::DisplayCoins(int coins) {
    // The sign is dropped and the row caps the count: with 5 places, -3 fills 3 and 12 fills 5.
    const int n = std::clamp(std::abs(coins), 0, static_cast<int>(coinsObjects.size()));
    for (int i = 0; i < n; ++i)
        if (coinsObjects[i]) coinsObjects[i]->Earned(true);
}

void EndGameCoinCounter::Initialize() {
    for (const auto& image : coinsObjects)
        if (image) image->Earned(false);
}

void EndGameCoinSlider::SetValue(int count) {
    const int c = std::clamp(std::abs(count), minCount, maxCount);
    currentCount = c;
    // The offset lifts small counts: with maxCount 10 and offset 1, 1 gives 2/11, 10 gives 1, and
    // 0 stays 0. The argument must be a float, since an int would pick this overload again.
    SetValue(c > 0 ? static_cast<float>(c + offset) / static_cast<float>(maxCount + offset) : 0.f);
}

void EndGameCoinSlider::SetValue(float percent) {
    const float p = std::clamp(std::fabs(percent), minPercent, maxPercent);
    currentPercent = p;
    if (!sliderImage) return;
    sliderImage->anchorMin.x = p;
    sliderImage->anchorMax.x = p;
    sliderImage->Apply();
}

void EndGameCoinReward::SetCoinsEarned(int earned) {
    coins = earned;
    if (coinCounter) coinCounter->DisplayCoins(earned);
    if (coinSlider) coinSlider->SetValue(earned);
}

}  // namespace knickets
