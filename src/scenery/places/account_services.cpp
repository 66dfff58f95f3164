// The account's services on the master root: the newsletter, the calendar and its doors, the
// announcements and the update request.
#include "engine/scene/object.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "hub/cafe/furniture_gift_panel.hpp"
#include "hub/cafe/furniture_manager.hpp"
#include "progression/account/advent_calendar_controller.hpp"
#include "progression/account/announcement_controller.hpp"
#include "progression/account/cross_promo_ad_module.hpp"
#include "progression/account/cross_promo_player.hpp"
#include "progression/account/email_controller.hpp"
#include "progression/account/force_update_controller.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

namespace {
// Twelve doors, the best behind the last ones.
const Reward CALENDAR_DOORS[] = {
    {RewardType::Gem, 2}, {RewardType::Coin, 50},    {RewardType::Key, 1},  {RewardType::Coin, 75},
    {RewardType::Gem, 3}, {RewardType::BlindBox, 1}, {RewardType::Key, 2},  {RewardType::Coin, 100},
    {RewardType::Gem, 5}, {RewardType::Key, 3},      {RewardType::Gem, 10}, {RewardType::BlindBox, 2},
};
constexpr const char* CALENDAR_FURNITURE = "Decoration_TallClock_Sky";  // a hidden piece, given only here
constexpr const char* PROMO_SMALL = "Promo/promo-640x360.gif";
constexpr const char* PROMO_LARGE = "Promo/promo-1280x800.gif";
constexpr const char* PROMO_LINK = "https://www.knickets.example/our-apps";
}  // namespace

void AddAccountServices(engine::Object& root) {
    root.Add<EmailController>();
    auto& calendar = root.Add<AdventCalendarController>();
    calendar.rewards.assign(std::begin(CALENDAR_DOORS), std::end(CALENDAR_DOORS));
    calendar.calendarFurnitureId = CALENDAR_FURNITURE;
    calendar.christmasTextKeys = {"ChristmasEventPanel/Intro1", "ChristmasEventPanel/Intro2",
                                  "ChristmasEventPanel/Intro3"};
    calendar.unlockFurniture = [](const std::string& id) {
        if (FurnitureManager* furniture = FurnitureManager::Instance()) furniture->UnlockFurniture(id);
    };
    calendar.showFurnitureGift = [](const std::string& id) {
        const PanelManager* panels = PanelManager::Instance();
        if (FurnitureGiftPanel* gift = panels ? panels->GetPanel<FurnitureGiftPanel>() : nullptr)
            gift->ShowGift(nullptr, {id});
    };
    root.Add<AnnouncementController>();
    root.Add<ForceUpdateController>();
    auto& promo = root.Add<CrossPromoPlayer>();
    promo.crossPromoAdData.Android = {{PROMO_SMALL, PROMO_LARGE}, PROMO_LINK};
    promo.crossPromoAdData.iOS = promo.crossPromoAdData.Android;
    // Offered among the adverts, after the usual videos: shipped with the game, it can stand in once a
    // day when none of them is ready, as on a tablet that is offline.
    promo.onReady = [] {
        if (!QFAdManager::Exists()) return;
        auto promoAdverts = std::make_unique<CrossPromoAdModule>();
        promoAdverts->Configure();
        QFAdManager::RegisterProvider(std::move(promoAdverts));
    };
}

}  // namespace knickets::scenery
