/*
 * Runs a store purchase from the button tap to the reveal of what was bought. PurchaseItem keeps
 * the button's gift values in the panel's fields and puts the parent gate in front; its approval
 * leads to PurchaseAuthorised, and the store's success callback to PurchaseComplete, which reads
 * those same fields to choose the opening. The fields therefore describe one purchase at a time
 * and must stay untouched between the tap and the reveal.
 */
#include "economy/store/iap_panel.hpp"

#include <utility>

#include "economy/ads/frostella_panel.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/store/iap_button.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"

namespace knickets {

// Gives null both without a panel manager and when the manager has no store panel, so callers must
// test the result.
IAPPanel* FindStorePanel() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<IAPPanel>() : nullptr;
}

void IAPPanel::OnShow() {
    TabPanel::OnShow();
    // The base call above comes first because the waiting page can be shown only once pages and
    // tabs are paired. The exchange empties openOn_ before the call, so the next showing does not
    // jump to that page again.
    if (auto open = std::exchange(openOn_, nullptr)) open(*this);
}

void IAPPanel::PurchaseItem(const IAPItem& item, GiftType giftType, int itemAmount1, int itemAmount2, int itemAmount3,
                            const std::string& team, int figureSeason, const std::string& figureRarity) {
    type = giftType;
    amount1 = itemAmount1;
    amount2 = itemAmount2;
    amount3 = itemAmount3;
    teamName = team;
    season = figureSeason;
    rarity = figureRarity;
    PanelManager* panels = PanelManager::Instance();
    ParentGatePanel* gate = panels ? panels->GetPanel<ParentGatePanel>() : nullptr;
    // Without the gate there is no way on to the store: a missing panel ends the purchase here,
    // with nothing charged.
    if (!gate) return;
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it, and
    // takes its own copy of the item.
    engine::Ref<IAPPanel> self(*this);
    gate->ConfigureParentalAdviceScreen(
        ProductTerm(item.friendlyID), "",
        [self, item] {
            if (self) self->PurchaseAuthorised(item);
        },
        true);
}

// Expects the reveal fields as PurchaseItem left them, since it saves them under the product's id.
void IAPPanel::PurchaseAuthorised(const IAPItem& item) {
    if (!QFIAPManager::ReadyToProcessPurchases() || !QFIAPManager::CanPurchaseItem(item.friendlyID)) {
        // The manager says nothing in these cases; the grown-up still hears that nothing happened.
        if (IAPController* controller = IAPController::Instance())
            controller->OnPurchaseFailure(item.friendlyID, "PurchasingUnavailable");
        return;
    }
    // Written down before the store opens its sheet, so a purchase that lands in a later run still
    // gives what this button showed.
    IAPController::RememberReveal(item.friendlyID, {type, amount1, amount2, amount3, teamName, season, rarity});
    if (IAPController* controller = IAPController::Instance()) controller->revealInFlight = item.friendlyID;
    engine::Ref<IAPPanel> self(*this);
    QFIAPManager::PurchaseItem(
        item.friendlyID,
        [self](const std::string& productId) {
            if (self) self->PurchaseComplete(productId);
        },
        nullptr, "", false);
}

void IAPPanel::PurchaseComplete(const std::string& productId) {
    if (IAPController* controller = IAPController::Instance()) controller->revealInFlight.clear();
    PanelManager* panels = PanelManager::Instance();
    if (type == GiftType::Boxes) {
        // Boxes skip the gift panel: amount1 is the number of boxes, and team, season and rarity
        // say which figures they draw from.
        if (auto* opening = panels ? panels->GetPanel<BlindBoxOpenPanel>() : nullptr)
            opening->UnlockKnickets(KnicketUnlockSources::Store, nullptr, amount1, teamName, season, rarity);
        return;
    }
    if (productId == IAPController::STARTER_PACK) {
        // Saved before any panel opens, so the flag does not depend on the reveal being shown or
        // finished.
        QFPlayerPrefs::SetBool(IAPController::STARTER_PACK_KEY, true);
        QFPlayerPrefs::Save();
    }
    // What is owned now says so on its card.
    for (IAPButton* button : Host().GetAllInChildren<IAPButton>(true)) button->RefreshPurchasedState();
    if (productId == IAPController::DoublerIAP) {
        // A gift shows nothing for it: Frostella herself comes to say every box now holds one more.
        if (auto* celebration = panels ? panels->GetPanel<FrostellaPanel>() : nullptr)
            celebration->ShowFrostella(nullptr, nullptr, FrostellaPanel::ParticleType::BlindBox);
    } else if (auto* gift = panels ? panels->GetPanel<GiftOpenPanel>() : nullptr) {
        gift->ShowGift(nullptr, type, amount1, amount2, amount3, false);
    }
    amount1 = amount2 = amount3 = 0;
}

}  // namespace knickets
