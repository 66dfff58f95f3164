// The hub's HUD.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildHubPanels(engine::Object& /*canvas*/) {}

}  // namespace knickets::scenery
