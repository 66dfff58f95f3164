// Buying a shop with keys, a level reached, the store and the advert offers; and the desktop's own
// store sheet and advert player, which the device services bring up.
#include "economy/store/iap_controller.hpp"
#include "economy/store/iap_specials_manager.hpp"
#include "economy/store/store_hooks.hpp"
#include "engine/scene/object.hpp"
#include "framework/panels/device_screens.hpp"
#include "scenery/panels/gallery_sheet_builder.hpp"
#include "scenery/panels/store_panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildStorePanels(engine::Object& canvas) {
    BuildUnlockShopPanel(canvas);
    BuildLevelUpPanel(canvas);
    BuildCollectorsCoinPanel(canvas);
    BuildPlayerLevelPanel(canvas);
    BuildIAPPanel(canvas);
    BuildDoubleCoinsPanel(canvas);
    BuildDoubleGiftPanel(canvas);
    BuildDoubleKnicketPanel(canvas);
    BuildAdRewardCoinPanel(canvas);
    BuildFrostellaPanel(canvas);

    auto& screens = canvas.Add<DeviceScreens>();
    screens.storeSheet = BuildTestStoreSheet(canvas);
    screens.advertPlayer = BuildAdvertPlayer(canvas);
    screens.gallerySheet = BuildGallerySheet(canvas);

    // The store's listener, its offers from the backend, and the hooks that reach it from the meter,
    // the openings and the gift: they start once every panel of the master scene is built.
    canvas.Add<IAPController>();
    canvas.Add<IAPSpecialsManager>();
    canvas.Add<StoreHooks>();
}

}  // namespace knickets::scenery
