// The profile, currencies, shop records and levels.
#include "economy/profile/player_controller.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "economy/store/store_settings_controller.hpp"
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void AddEconomyServices(engine::Object& root) {
    root.Add<PlayerController>();
    root.Add<PlayerCurrency>();
    root.Add<StoreSettingsController>();
    root.Add<PlayerLevelController>();
}

}  // namespace knickets::scenery
