// The meter, box openings, figure details, gifts and count-ups.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildEconomyPanels(engine::Object& /*canvas*/) {}

}  // namespace knickets::scenery
