// The meter, box openings, figure details, gifts and count-ups.
#include "engine/scene/object.hpp"
#include "scenery/panels/economy_panel_builders.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildEconomyPanels(engine::Object& canvas) {
    BuildBlindBoxPanel(canvas);
    BuildGemPanel(canvas);
    BuildGiftOpenPanel(canvas);
    BuildBlindBoxOpenPanel(canvas);
    BuildKnicketDetailsPanel(canvas);
}

}  // namespace knickets::scenery
