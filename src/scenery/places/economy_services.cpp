// The profile, currencies, shop records and levels.
#include "economy/collection/knicket_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/scene/object.hpp"
#include "framework/analytics/knickets_analytics.hpp"
#include "framework/services/master_controller.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

// Puts the player's profile, currency, shop settings and level components on root, then hands the
// analytics callbacks instead of fixed numbers. Each callback looks its controller up again when
// called and answers 0 while there is none, so it holds no pointer that could go stale. No event
// level is supplied from here.
void AddEconomyServices(engine::Object& root) {
    root.Add<PlayerController>();
    root.Add<PlayerCurrency>();
    root.Add<StoreSettingsController>();
    root.Add<PlayerLevelController>();

    // What the analytics events say about the player, read when each is sent.
    KnicketsAnalytics::SetGameFacts({
        .playerLevel =
            [] { return PlayerLevelController::Instance() ? PlayerLevelController::Instance()->CurrentLevel() : 0; },
        .coinTotal = [] { return PlayerController::Instance() ? PlayerController::Instance()->TotalCoins() : 0; },
        .figuresOwned =
            [] {
                // The master controller is not added by this function, so the figure count has to
                // cope without it.
                MasterController* master = MasterController::Instance();
                return master ? master->GetKnicketManager().GetKnicketUnlockCount() : 0;
            },
        .eventLevel = nullptr,
    });
}

}  // namespace knickets::scenery
