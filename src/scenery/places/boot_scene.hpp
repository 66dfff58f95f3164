#pragma once
// The window's first picture: the splash's sky and the logo, drawn from one small picture while the
// rest of the game starts behind it.
namespace engine {
class Scene;
}  // namespace engine

namespace knickets::scenery {

inline constexpr const char* BOOT_SCENE = "Boot";
void BuildBootScene(engine::Scene& scene);

}  // namespace knickets::scenery
