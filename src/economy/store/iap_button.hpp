#pragma once
// A product of the store: its price from the store, or "Got it!" once owned; a tap starts its purchase
// through the store panel, which asks a grown-up first.
#include <string>

#include "economy/gifts/gift_open_panel.hpp"
#include "engine/core/ref.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/purchases/iap_item.hpp"

namespace engine {
class Text;
}

namespace knickets {

class IAPButton : public BetterButton {
public:
    // What the store panel reveals once it is bought, and the draw of a box product.
    GiftType giftType = GiftType::Coins;
    int itemAmount1 = 0;
    int itemAmount2 = 0;
    int itemAmount3 = 0;
    std::string teamName;
    int season = 0;
    std::string rarity;
    IAPItem iapItem;  // the product; only its friendly id matters here
    engine::Ref<engine::Text> priceText;

    /// Points the button at another product (a special offer's) with what it reveals.
    void Initialise(const std::string& friendlyID, GiftType type, int amount1, int amount2, int amount3,
                    const std::string& team, int figureSeason, const std::string& figureRarity);
    void RefreshPurchasedState();

    void OnClick() override;
    void OnEnable() override;
};

}  // namespace knickets
