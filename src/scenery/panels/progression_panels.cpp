// Speech bubbles and the quest panels.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildProgressionPanels(engine::Object& /*canvas*/) {}

}  // namespace knickets::scenery
