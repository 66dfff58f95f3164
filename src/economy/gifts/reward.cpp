/*
 * Hands out a reward by opening the panel that suits its type. Gems and keys are added by the
 * action the gift panel runs when it closes, whereas coins are paid by that panel itself and boxes
 * go straight to the blind-box opening. The caller's onComplete travels along and runs after any
 * payment made here.
 */
#include "economy/gifts/reward.hpp"

#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_currency.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

template <class T>
T* RewardPanel() {
    PanelManager* manager = PanelManager::Instance();
    return manager ? manager->GetPanel<T>() : nullptr;
}

}  // namespace

void Reward::Claim(std::function<void()> onComplete) const {
    // Copied so that the actions below hold no pointer to this Reward, which may be gone by the
    // time the gift is taken.
    const int amount = rewardAmount;
    // Wrapped so that an empty onComplete can be passed on and called without a check.
    auto then = [onComplete] {
        if (onComplete) onComplete();
    };
    switch (rewardType) {
        case RewardType::Gem:
            if (auto* gift = RewardPanel<GiftOpenPanel>())
                gift->ShowGift(
                    [amount, then] {
                        if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->AddGems(amount);
                        then();
                    },
                    GiftType::Gems, amount, 0, 0, false);
            break;
        case RewardType::Coin:
            // No payment is added here, as it would pay the coins twice. An amount of 0 makes the
            // panel draw its own.
            if (auto* gift = RewardPanel<GiftOpenPanel>()) gift->ShowGift(then, GiftType::Coins, amount, 0, 0, false);
            break;
        case RewardType::Key:
            if (auto* gift = RewardPanel<GiftOpenPanel>())
                gift->ShowGift(
                    [amount, then] {
                        if (PlayerCurrency* currency = PlayerCurrency::Instance()) currency->AddKeys(amount);
                        then();
                    },
                    GiftType::Keys, amount, 0, 0, false);
            break;
        case RewardType::BlindBox:
            if (auto* opening = RewardPanel<BlindBoxOpenPanel>())
                opening->UnlockKnickets(KnicketUnlockSources::Christmas, then, amount);
            break;
    }
}

std::string Reward::GetIconString() const {
    switch (rewardType) {
        case RewardType::Gem:
            return "<sprite name=Gem>";
        case RewardType::Coin:
            return "<sprite name=Coin>";
        // Keys and boxes have no sprite tag, so callers get an empty string for them.
        default:
            return "";
    }
}

}  // namespace knickets
