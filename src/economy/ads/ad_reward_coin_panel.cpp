/*
 * Draws a random number of coins, counts it up on screen and passes it to the caller's action when
 * the panel closes. ShowReward stores that action before showing the panel, and OnShow starts the
 * CountUp routine. CountUp holds disablePanelButtons up until the number has popped, so Close can
 * only pay a finished count. From OnShow until Close the blind-box meter is marked as not
 * interactable.
 */
#include "economy/ads/ad_reward_coin_panel.hpp"

#include <string>
#include <utility>

#include "economy/blind_box/blind_box_panel.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/random.hpp"
#include "engine/text/text.hpp"
#include "framework/controls/ui_sound.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

BlindBoxPanel* RewardMeter() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<BlindBoxPanel>() : nullptr;
}

}  // namespace

void AdRewardCoinPanel::ShowReward(std::function<void(int coins)> action) {
    onComplete = std::move(action);
    Show();
}

void AdRewardCoinPanel::OnShow() {
    Panel::OnShow();
    freeCoinsToGive = 0;
    disablePanelButtons = false;
    UiSound::PlayOnce(celebrateSound);
    StartRoutine(CountUp());
    if (BlindBoxPanel* meter = RewardMeter()) meter->blindBoxInteractableDisabled = true;
}

engine::Routine AdRewardCoinPanel::CountUp() {
    disablePanelButtons = true;
    freeCoinsToGive = engine::Random::Range(MIN_COINS, MAX_COINS + 1);
    startingCoins = 0;
    // The draw is at least 20, so this cannot divide by zero; 25 coins give steps of 0.02 seconds.
    const float step = COUNT_SECONDS / static_cast<float>(freeCoinsToGive - startingCoins);
    for (int value = startingCoins; value <= freeCoinsToGive; ++value) {
        if (coinAmount) coinAmount->SetText(std::to_string(value));
        co_await engine::wait::Seconds{step};
    }
    co_await engine::wait::Seconds{PUNCH_WAIT};
    if (coinAmount) engine::Tween::PunchScale(coinAmount->Self(), engine::Vec3{2, 2, 2}, PUNCH_SECONDS);
    disablePanelButtons = false;
}

void AdRewardCoinPanel::Close() {
    if (disablePanelButtons) return;
    if (BlindBoxPanel* meter = RewardMeter()) meter->blindBoxInteractableDisabled = false;
    Hide(true);
    // Emptying onComplete before the call keeps a second Close from paying the same coins again.
    if (auto done = std::exchange(onComplete, nullptr)) done(freeCoinsToGive);
}

}  // namespace knickets
