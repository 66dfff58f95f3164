#pragma once
// The doughnut runner's scene: the shop, the runner's floor, the doughnut machine and its doughnuts.
namespace engine {
class Scene;
}

namespace knickets::glazelle {

inline constexpr const char* GLAZELLE_SCENE = "Knickets_Glazelle";

void BuildGlazelleScene(engine::Scene& scene);

}  // namespace knickets::glazelle
