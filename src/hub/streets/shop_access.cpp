/*
 * Stands between the streets and the shop records and panels, looking each controller up at the
 * time of the call. If one is missing, a query falls back to open, a refresh does nothing and an
 * offer logs an error.
 */
#include "hub/streets/shop_access.hpp"

#include "economy/store/store_settings_controller.hpp"
#include "economy/store/unlock_shop_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets::shop_access {

bool IsUnlocked(Scenes game) {
    // Without the shop records (a street on its own) every shop stands open.
    const StoreSettingsController* stores = StoreSettingsController::Instance();
    return !stores || stores->IsStoreUnlocked(game);
}

void OfferUnlock(Scenes game, std::function<void()> onUnlocked) {
    PanelManager* panels = PanelManager::Instance();
    // When the panel cannot be had, onUnlocked is dropped without running, so callers must not
    // count on it.
    if (UnlockShopPanel* offer = panels ? panels->GetPanel<UnlockShopPanel>() : nullptr)
        offer->ShowUnlockReguest(game, std::move(onUnlocked));
    else
        QFLog::LogError("null on ShowPanel");
}

void RefreshLockDisplays() {
    if (StoreSettingsController* stores = StoreSettingsController::Instance()) stores->UpdateLockStatus();
}

void ValidatePurchasedShops() {
    if (StoreSettingsController* stores = StoreSettingsController::Instance()) stores->ValidateUnlockedStores();
}

}  // namespace knickets::shop_access
