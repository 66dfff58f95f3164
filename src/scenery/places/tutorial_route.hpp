#pragma once
// The first-run route: the town, Main Street, the candy shop and the first figures, the quest screen,
// a shop opened with keys, the cafe's first furniture and a present.
namespace knickets {
class TutorialManager;
}

namespace knickets::scenery {

/// The number of steps on the route; past the last one the tutorial is over for good.
inline constexpr int TUTORIAL_ROUTE_LENGTH = 30;

void BuildTutorialRoute(TutorialManager& tutorial);

}  // namespace knickets::scenery
