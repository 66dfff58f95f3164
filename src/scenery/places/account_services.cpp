// The account's services on the master root: the newsletter, the calendar and its doors, the
// announcements and the update request.
#include "engine/scene/object.hpp"
#include "progression/account/advent_calendar_controller.hpp"
#include "progression/account/announcement_controller.hpp"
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
constexpr const char* CALENDAR_FURNITURE = "furniture_snow_globe";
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
    root.Add<AnnouncementController>();
    root.Add<ForceUpdateController>();
    auto& promo = root.Add<CrossPromoPlayer>();
    promo.crossPromoAdData.Android = {{PROMO_SMALL, PROMO_LARGE}, PROMO_LINK};
    promo.crossPromoAdData.iOS = promo.crossPromoAdData.Android;
}

}  // namespace knickets::scenery
