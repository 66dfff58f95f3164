#include "economy/collection/older/ui_buy_knicket.hpp"

#include <limits>

#include "economy/profile/player_controller.hpp"
#include "engine/text/text.hpp"
#include "framework/legacy/ui_navigation_button.hpp"

namespace knickets {

int UI_Buy_Knicket::PriceFor(const std::string& rarity, int previous) {
    if (rarity == Knicket::RARITY_COMMON) return 100;
    if (rarity == Knicket::RARITY_RARE) return 130;
    if (rarity == Knicket::RARITY_ULTRA_RARE || rarity == Knicket::RARITY_SPECIAL_EDITION) return 160;
    if (rarity == Knicket::RARITY_LIMITED_EDITION) return 200;
    // The dolls' own figures were never for sale.
    if (rarity == Knicket::RARITY_GLIMMIE_EXCLUSIVE) return std::numeric_limits<int>::max();
    return previous;
}

void UI_Buy_Knicket::UpdateKnicketDetails(const Knicket& knicket, bool showNewBadge) {
    if (knicket.KnicketId.empty()) return;
    UI_View_Knicket::UpdateKnicketDetails(knicket, showNewBadge);
    knicketCost = PriceFor(knicket.Rarity, knicketCost);
    if (knicketCostText) knicketCostText->SetText(std::to_string(knicketCost));
}

void UI_Buy_Knicket::Buy() {
    // Only what the child can pay for: a doll's figure costs more gems than anyone has.
    PlayerController* player = PlayerController::Instance();
    if (!player || player->TotalGems() < knicketCost) return;
    player->SetTotalGems(player->TotalGems() - knicketCost);
    if (closeButton) closeButton->OnPointerClick(true);
}

}  // namespace knickets
