#pragma once
// The first scene: the little street and the title while the game gets ready, the terms for grown-ups
// on the very first launch, then the town.
namespace engine {
class Scene;
}

namespace knickets::scenery {

inline constexpr const char* START_SCENE = "Knickets_Start";
void BuildStartScene(engine::Scene& scene);

}  // namespace knickets::scenery
