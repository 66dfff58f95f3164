#pragma once
// The first thing a child sees: the title over a little toy street while the game gets ready.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace knickets::scenery {

inline constexpr const char* SPLASH_SCENE = "Splash";
void BuildSplashScene(engine::Scene& scene);
/// The street, its tune and the title; returns the interface canvas over it.
engine::Object& BuildSplashSet(engine::Scene& scene);

}  // namespace knickets::scenery
