// Buying a shop with keys.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildStorePanels(engine::Object& /*canvas*/) {}

}  // namespace knickets::scenery
