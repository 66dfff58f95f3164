#include "scenery/places/hub_places.hpp"

namespace knickets::scenery {

void RegisterHubPlaces() {}

}  // namespace knickets::scenery
