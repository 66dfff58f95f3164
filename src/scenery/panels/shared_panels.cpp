// Dialogs, the loading pop-up and the curtain between places.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildSharedPanels(engine::Object& /*canvas*/) {}

}  // namespace knickets::scenery
