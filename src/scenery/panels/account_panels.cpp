// The player's account: codes, e-mail, a name, the calendar and what the game announces.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void BuildAccountPanels(engine::Object&) {}

}  // namespace knickets::scenery
