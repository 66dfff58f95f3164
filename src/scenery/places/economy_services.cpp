// The profile, currencies, shop records and levels.
#include "engine/scene/object.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

void AddEconomyServices(engine::Object& /*root*/) {}

}  // namespace knickets::scenery
