#pragma once
// The first-run route: town, Main Street, the candy shop, the first round and the first figures.
namespace knickets {
class TutorialManager;
}

namespace knickets::scenery {

/// The number of steps on the route; past the last one the tutorial is over for good.
inline constexpr int TUTORIAL_ROUTE_LENGTH = 14;

void BuildTutorialRoute(TutorialManager& tutorial);

}  // namespace knickets::scenery
