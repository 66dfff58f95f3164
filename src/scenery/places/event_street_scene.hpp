#pragma once
// The event street: the seasonal games' shops in one long street of three stretches, autumn evening,
// snowy winter and spring blossom, that blend into one another as the camera moves along.
namespace engine {
class Scene;
}

namespace knickets::scenery {

void BuildEventStreetScene(engine::Scene& scene);

}  // namespace knickets::scenery
