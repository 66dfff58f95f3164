#pragma once
namespace engine {
class Scene;
}

namespace knickets::scenery {

/// The town of Pipwick seen from above: green lanes, a pond, trees, and a marker for every street.
void BuildPipwickScene(engine::Scene& scene);

}  // namespace knickets::scenery
