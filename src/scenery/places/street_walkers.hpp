#pragma once
// The figures that stroll the streets, as templates under "HubKnickets/" + the figure's id.
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace knickets::scenery {

/// The ids of the figures that walk the streets.
const std::vector<std::string>& StreetWalkerIds();
/// The walkers, and the quest givers who walk the same way.
void RegisterStreetWalkers();
/// Makes `root` a strolling figure that answers taps.
void BuildStreetWalker(engine::Object& root, const std::string& id);

}  // namespace knickets::scenery
