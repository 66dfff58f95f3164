#include "app/places.hpp"

#include "app/minigames.hpp"

#include "engine/scene/scene_manager.hpp"
#include "scenery/places/hub_places.hpp"
#include "scenery/places/splash_scene.hpp"

namespace knickets {

void RegisterPlaces() {
    engine::SceneManager::Register(scenery::SPLASH_SCENE, scenery::BuildSplashScene);
    scenery::RegisterHubPlaces();
    scenery::RegisterCollectionPlaces();
    RegisterMinigames();
}

const char* FirstPlace() {
    return scenery::SPLASH_SCENE;
}

}  // namespace knickets
