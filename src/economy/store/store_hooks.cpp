/*
 * Connects panels that know nothing of the store or the adverts to both, by filling in their
 * callback fields at start. Each panel is looked for below this object and skipped if absent, so
 * its callbacks then stay as they were. The callbacks look up the store or the celebration panel
 * only when they run, so those need not be ready at this point.
 */
#include "economy/store/store_hooks.hpp"

#include "economy/ads/advert_offers.hpp"
#include "economy/ads/frostella_panel.hpp"
#include "economy/blind_box/blind_box_button.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/store/iap_panel.hpp"
#include "engine/scene/object.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

// Returns null when the panel manager or the panel is missing, which the caller uses to take
// another path.
template <class T>
T* Find() {
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<T>() : nullptr;
}

}  // namespace

void StoreHooks::Start() {
    // The panels lie under this object; the panel manager may not have listed them yet.
    const engine::Object& panels = Host();
    if (auto* meter = panels.GetInChildren<BlindBoxPanel>(true)) {
        meter->onOpenStore = [] { IAPPanel::Open<IAPBlindBoxSubPanel>(); };
        meter->adAvailable = [] { return QFAdManager::AdAvailable(); };
        // The callback sits in the meter and may outlive it in a copy, so it holds a Ref and tests
        // it before offering coins.
        meter->showFreeCoinOffer = [self = engine::Ref<BlindBoxPanel>(*meter)] {
            if (self) OfferFreeCoins(*self);
        };
    }
    if (auto* opening = panels.GetInChildren<BlindBoxOpenPanel>(true))
        opening->offerExtraKnicket = [](BlindBoxOpenPanel& o) { return OfferExtraKnicket(o); };
    if (auto* gift = panels.GetInChildren<GiftOpenPanel>(true)) {
        gift->hasDoubler = [] { return HasDoubler(); };
        gift->offerDouble = [](GiftOpenPanel& g) { return OfferDoubleGift(g); };
        gift->showDoublerCelebration = [](std::function<void()> atHeight, std::function<void()> atEnd) {
            // Looked up when the celebration is due, not at start, so a panel that is loaded later
            // is still found.
            if (auto* celebration = Find<FrostellaPanel>()) {
                celebration->ShowFrostella(std::move(atHeight), std::move(atEnd), FrostellaPanel::ParticleType::None);
                return;
            }
            // With no celebration to play, both steps run at once and in their usual order, so a
            // gift that waits for them can go on. Both must hold a function on this path.
            atHeight();
            atEnd();
        };
    }
    if (auto* store = panels.GetInChildren<IAPPanel>(true))
        for (BlindBoxButton* box : store->Host().GetAllInChildren<BlindBoxButton>(true))
            box->openGemShop = [] { IAPPanel::Open<IAPGemSubPanel>(); };
}

}  // namespace knickets
