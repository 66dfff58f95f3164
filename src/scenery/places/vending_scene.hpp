#pragma once
// The toy vending machine on Main Street, where collector coins buy mini packs.
namespace engine {
class Scene;
}

namespace knickets::scenery {

void BuildVendingScene(engine::Scene& scene);

}  // namespace knickets::scenery
