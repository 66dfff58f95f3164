#pragma once
// The bone toss's scene: the garden, the teddy's gliding platform, and where the bones are tossed from.
namespace engine {
class Scene;
}

namespace knickets::bone_toss {

inline constexpr const char* BONE_TOSS_SCENE = "Knickets_BoneToss";

void BuildBoneTossScene(engine::Scene& scene);

}  // namespace knickets::bone_toss
