#pragma once
// The coins won by a free-coins video: they count up, pop, and go to the meter when the child closes it.
#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class Text;
}

namespace knickets {

class AdRewardCoinPanel : public Panel {
public:
    static constexpr int MIN_COINS = 20;
    static constexpr int MAX_COINS = 29;  // inclusive
    static constexpr float COUNT_SECONDS = 0.5f;
    static constexpr float PUNCH_WAIT = 0.3f;
    static constexpr float PUNCH_SECONDS = 1;

    engine::Ref<engine::Text> coinAmount;
    engine::ClipPtr celebrateSound;
    std::function<void(int coins)> onComplete;
    bool disablePanelButtons = false;  // during the count-up
    int freeCoinsToGive = 0;
    int startingCoins = 0;

    /// Keeps the action, which gets the coins won, and shows the panel.
    void ShowReward(std::function<void(int coins)> action);
    /// The close button: ignored during the count-up.
    void Close() override;
    void OnShow() override;

private:
    engine::Routine CountUp();
};

}  // namespace knickets
