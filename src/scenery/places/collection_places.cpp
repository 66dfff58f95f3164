#include "scenery/places/hub_places.hpp"

namespace knickets::scenery {

void RegisterCollectionPlaces() {}

}  // namespace knickets::scenery
