#pragma once
// An older show of coins: up to three coins fall in, land, strike poses, and fly off to the blind bag.
// Its own clip events drive it.
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class CoinEntryAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> coinAnimator;
    engine::Ref<engine::Animator> coinMiddle;
    engine::Ref<engine::Animator> coinLeft;
    engine::Ref<engine::Animator> coinRight;
    engine::Ref<engine::Object> camera;
    engine::ClipPtr coinAppearSound;
    engine::ClipPtr coinFlySound;
    bool landed = false;
    int coins = 0;
    bool debugEnter = false;
    bool debugExit = false;
    engine::Ref<engine::Object> blindBag;
    engine::Ref<engine::Object> renderTex;

    void TriggerCoinsEnter(int numCoins);
    void TriggerCoinsExit();
    void TriggerCoinFallAnim(int num);
    void TriggerCoinLandAnim(int num);
    void PlayCoinAppearSound();
    void PlayCoinFlySound();
    void PlayBlindBag() {}
    void Update() override;

private:
    /// Coin 0 is the middle one, 1 the left, 2 the right; null for any other number.
    engine::Animator* CoinAt(int num) const;
};

}  // namespace knickets
