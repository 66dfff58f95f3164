#pragma once
// The blind-box meter: coins fly into it, and every full meter opens a blind box.
#include <functional>
#include <string>

#include "framework/panels/panel.hpp"

namespace knickets {

class BlindBoxPanel : public Panel {
public:
    /// True pops the meter up in a round with the coin animation; false parks it hidden.
    void ShowBlindBagInGame(const std::string& variant, bool show);
    /// Adds the round's coins, animates them in (opening a box per full meter), then runs
    /// `onAnimationComplete` and after it `onComplete`.
    void ShowEndOfRoundCoinAnimation(int coinScore, std::function<void()> onAnimationComplete,
                                     std::function<void()> onComplete);
};

}  // namespace knickets
