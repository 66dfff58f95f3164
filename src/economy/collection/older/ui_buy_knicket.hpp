#pragma once
// The older screen that offered a figure for gems, priced by its rarity.
#include "economy/collection/older/ui_view_knicket.hpp"

namespace knickets {

class UI_Navigation_Button;

class UI_Buy_Knicket : public UI_View_Knicket {
public:
    engine::Ref<UI_Navigation_Button> closeButton;
    engine::Ref<engine::Text> knicketCostText;
    int knicketCost = 100;

    void UpdateKnicketDetails(const Knicket& knicket, bool showNewBadge) override;
    /// Takes the price from the older gem total, when it is enough, and closes; it gives no figure.
    void Buy();
    /// The price of a rarity; other rarities keep `previous`.
    static int PriceFor(const std::string& rarity, int previous);
};

}  // namespace knickets
