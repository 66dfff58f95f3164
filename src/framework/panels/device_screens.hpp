#pragma once
// Brings up the desktop's own screens for the device services, the store sheet, the advert player and the
// photo gallery,
// whenever the services want them. It sits on an object that is always active; the screens do not.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/ads/advert_player.hpp"
#include "framework/permissions/gallery_sheet.hpp"
#include "framework/purchases/test_store_sheet.hpp"

namespace knickets {

class DeviceScreens : public engine::Component {
public:
    engine::Ref<TestStoreSheet> storeSheet;
    engine::Ref<AdvertPlayer> advertPlayer;
    engine::Ref<GallerySheet> gallerySheet;

    void Update() override;
};

}  // namespace knickets
