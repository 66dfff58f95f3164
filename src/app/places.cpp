#include "app/places.hpp"

#include "engine/scene/scene_manager.hpp"
#include "scenery/places/splash_scene.hpp"

namespace knickets {

void RegisterPlaces() {
    engine::SceneManager::Register(scenery::SPLASH_SCENE, scenery::BuildSplashScene);
}

const char* FirstPlace() {
    return scenery::SPLASH_SCENE;
}

}  // namespace knickets
