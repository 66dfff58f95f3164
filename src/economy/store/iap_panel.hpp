#pragma once
// The store: pages of blind boxes, gems, keys and special offers. Every purchase asks a grown-up first;
// once the store has delivered, the child sees what came: a gift opening, or the boxes' figures.
#include <functional>
#include <string>

#include "economy/gifts/gift_open_panel.hpp"
#include "economy/store/iap_controller.hpp"
#include "framework/panels/tab_panel.hpp"
#include "framework/panels/tab_sub_panel.hpp"
#include "framework/purchases/iap_item.hpp"

namespace knickets {

class IAPPanel;
/// The store panel, when it is loaded.
IAPPanel* FindStorePanel();

class IAPBlindBoxSubPanel : public TabSubPanel {};
class IAPGemSubPanel : public TabSubPanel {};
class IAPKeySubPanel : public TabSubPanel {};

class IAPPanel : public TabPanel {
public:
    /// The gate's title for a product: its name, never its id.
    static std::string ProductTerm(const std::string& friendlyID) { return "IAPPanel/Product/" + friendlyID; }

    // The reveal of the purchase under way.
    GiftType type = GiftType::Coins;
    int amount1 = 0;
    int amount2 = 0;
    int amount3 = 0;
    std::string teamName;
    int season = 0;
    std::string rarity;

    void PurchaseItem(const IAPItem& item, GiftType giftType, int itemAmount1, int itemAmount2, int itemAmount3,
                      const std::string& team, int figureSeason, const std::string& figureRarity);
    void PurchaseAuthorised(const IAPItem& item);
    void PurchaseComplete(const std::string& productId);

    /// Opens the store on the page that carries T (the gem page, the key page ...).
    template <class T>
    static void Open();
    template <class T>
    void OpenOn();

    void OnShow() override;

private:
    // A page asked for before the panel first woke, when it pairs its pages and tabs.
    std::function<void(IAPPanel&)> openOn_;
};

template <class T>
void IAPPanel::Open() {
    if (IAPPanel* store = FindStorePanel()) store->template OpenOn<T>();
}

template <class T>
void IAPPanel::OpenOn() {
    if (GetPanel<T>()) {
        ShowPanel<T>();
        return;
    }
    openOn_ = [](IAPPanel& store) { store.template ShowPanel<T>(); };
    Show();
}

}  // namespace knickets
