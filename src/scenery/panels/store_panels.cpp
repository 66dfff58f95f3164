// Buying a shop with keys, and a level reached.
#include "engine/scene/object.hpp"
#include "scenery/panels/store_panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildStorePanels(engine::Object& canvas) {
    BuildUnlockShopPanel(canvas);
    BuildLevelUpPanel(canvas);
    BuildCollectorsCoinPanel(canvas);
    BuildPlayerLevelPanel(canvas);
}

}  // namespace knickets::scenery
