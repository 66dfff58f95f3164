#pragma once
// The figures that stroll the streets, as templates under "HubKnickets/" + the figure's id.
#include <string>
#include <vector>

namespace knickets::scenery {

/// The ids of the figures that walk the streets.
const std::vector<std::string>& StreetWalkerIds();
void RegisterStreetWalkers();

}  // namespace knickets::scenery
