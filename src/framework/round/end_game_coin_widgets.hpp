#pragma once
// The coins of the end of a round: a row of coin places that fill as the count goes up, and a bar.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

/// One coin place; its earned face shows once the coin is won.
class EndGameCoinImage : public engine::Component {
public:
    engine::Ref<engine::Object> earnedCoin;
    void Earned(bool earned);
};

class EndGameCoinCounter : public engine::Component {
public:
    std::vector<engine::Ref<EndGameCoinImage>> coinsObjects;
    int coinEarned = 0;

    /// Marks the first |coins| places earned (at most all of them); later places keep their state.
    void DisplayCoins(int coins);
    /// Every place empty again.
    void Initialize();
    void OnDisable() override { Initialize(); }
};

/// A bar whose right edge moves: both horizontal anchors of its marker follow the fraction.
class EndGameCoinSlider : public engine::Component {
public:
    engine::Ref<engine::RectTransform> sliderImage;
    float currentPercent = 0.5f;
    float maxPercent = 1;
    float minPercent = 0;
    int currentCount = 5;
    int maxCount = 10;
    int minCount = 0;
    int offset = 1;

    void SetValue(int count);
    void SetValue(float percent);
};

class EndGameCoinReward : public engine::Component {
public:
    engine::Ref<EndGameCoinSlider> coinSlider;
    engine::Ref<EndGameCoinCounter> coinCounter;
    int coins = 0;

    void SetCoinsEarned(int earned);
};

}  // namespace knickets
