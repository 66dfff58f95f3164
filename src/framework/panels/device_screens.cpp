/*
 * Polls each attached device screen once per update, skipping a reference that is unset or whose
 * screen is gone.
 */
#include "framework/panels/device_screens.hpp"

#include "framework/ads/advert_player.hpp"
#include "framework/purchases/test_store_sheet.hpp"

namespace knickets {

void DeviceScreens::Update() {
    if (storeSheet) storeSheet->Poll();
    if (advertPlayer) advertPlayer->Poll();
    if (gallerySheet) gallerySheet->Poll();
}

}  // namespace knickets
