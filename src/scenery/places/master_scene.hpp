#pragma once
// The scene whose objects last the whole run: the master controller and every area's services on one
// persistent root, the character view, and the interface canvas with every shared panel.
namespace engine {
class Scene;
}

namespace knickets::scenery {

void BuildMasterScene(engine::Scene& scene);

}  // namespace knickets::scenery
