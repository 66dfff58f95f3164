#pragma once
// The first-run route: town, Main Street, the candy shop, the first round and the first figures.
namespace knickets {
class TutorialManager;
}

namespace knickets::scenery {

void BuildTutorialRoute(TutorialManager& tutorial);

}  // namespace knickets::scenery
