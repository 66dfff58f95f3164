// Quests, trophies and the tutorial.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void AddProgressionServices(engine::Object& /*root*/) {}

}  // namespace knickets::scenery
