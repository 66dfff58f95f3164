#pragma once
// The first thing a child sees: the title over a little toy street while the game gets ready.
namespace engine {
class Scene;
}

namespace knickets::scenery {

inline constexpr const char* SPLASH_SCENE = "Splash";
void BuildSplashScene(engine::Scene& scene);

}  // namespace knickets::scenery
