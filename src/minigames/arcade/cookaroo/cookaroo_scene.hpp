#pragma once
// The pie throw's scene: the cooks' stage, the pies, the screen they fly at, and the rings' overlay.
namespace engine {
class Scene;
}

namespace knickets::cookaroo {

inline constexpr const char* COOKAROO_SCENE = "Knickets_Cookaroo";

void BuildCookarooScene(engine::Scene& scene);

}  // namespace knickets::cookaroo
