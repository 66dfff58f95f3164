// The cafe, where the figures a child has won sit among the furniture it has bought.
#include "scenery/places/hub_places.hpp"

namespace knickets::scenery {

void RegisterCafePlaces() {}

}  // namespace knickets::scenery
