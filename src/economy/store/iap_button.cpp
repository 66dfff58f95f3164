/*
 * Shows a product's price or state and sends a tap on to the store panel. Initialise stores the
 * product id together with what the purchase will reveal, and OnClick hands both over unchanged.
 * The label is worked out again on each Initialise and OnEnable, while a tap asks the purchase
 * manager for ownership itself and doesn't rely on the label.
 */
#include "economy/store/iap_button.hpp"

#include "economy/store/iap_panel.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"

namespace knickets {

namespace {

std::string ButtonTerm(const std::string& term) {
    return Localization::Get(term).value_or("");
}

}  // namespace

void IAPButton::Initialise(const std::string& friendlyID, GiftType type, int amount1, int amount2, int amount3,
                           const std::string& team, int figureSeason, const std::string& figureRarity) {
    giftType = type;
    itemAmount1 = amount1;
    itemAmount2 = amount2;
    itemAmount3 = amount3;
    teamName = team;
    season = figureSeason;
    rarity = figureRarity;
    iapItem.friendlyID = friendlyID;
    Host().name = friendlyID;
    // Comes after the id is set, because the price and the ownership are looked up by it.
    RefreshPurchasedState();
}

void IAPButton::OnEnable() {
    BetterButton::OnEnable();
    RefreshPurchasedState();
}

void IAPButton::RefreshPurchasedState() {
    if (!priceText) return;
    const std::string price = QFIAPManager::GetPriceForItem(iapItem.friendlyID, false);
    // Checked before ownership, so an owned product without a price reads as unavailable.
    if (price == QFIAPManager::UNAVAILABLE)
        priceText->SetText(ButtonTerm("General/Unavailable"));
    else if (QFIAPManager::HasPurchasedItem(iapItem.friendlyID))
        priceText->SetText(ButtonTerm("General/Purchased"));
    else
        priceText->SetText(price);
}

void IAPButton::OnClick() {
    BetterButton::OnClick();
    PanelManager* panels = PanelManager::Instance();
    if (QFIAPManager::HasPurchasedItem(iapItem.friendlyID)) {
        if (DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr)
            dialog->ShowDialog("", ButtonTerm("General/AlreadyPurchased"), nullptr, nullptr, PanelShowType::Modal,
                               engine::TextAlign::Center, true, false, false);
        // Stops here even when no dialog could be shown, so an owned product never reaches the
        // store panel.
        return;
    }
    if (IAPPanel* store = panels ? panels->GetPanel<IAPPanel>() : nullptr)
        store->PurchaseItem(iapItem, giftType, itemAmount1, itemAmount2, itemAmount3, teamName, season, rarity);
}

}  // namespace knickets
