/*
 * Fills the scene manager with the game's places and names the one to open first. Game::Boot may
 * call ShowBootPicture long before RegisterPlaces, so the boot scene is registered separately, and
 * FirstPlace is loaded only once the registering is done.
 */
#include "app/places.hpp"

#include "app/minigames.hpp"

#include "engine/core/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/places/boot_scene.hpp"
#include "scenery/places/character_view.hpp"
#include "scenery/places/hub_places.hpp"
#include "scenery/places/master_scene.hpp"
#include "scenery/places/splash_scene.hpp"
#include "scenery/places/start_scene.hpp"

namespace knickets {

void RegisterPlaces() {
    engine::SceneManager::Register(scenery::START_SCENE, scenery::BuildStartScene);
    engine::SceneManager::Register(MASTER_SCENE, scenery::BuildMasterScene);
    engine::SceneManager::Register(scenery::SPLASH_SCENE, scenery::BuildSplashScene);
    scenery::RegisterCharacterTemplates();
    scenery::RegisterHubPlaces();
    scenery::RegisterCollectionPlaces();
    RegisterMinigames();
}

void ShowBootPicture() {
    // The check keeps a second boot in the same process from registering the scene again.
    if (!engine::SceneManager::Exists(scenery::BOOT_SCENE))
        engine::SceneManager::Register(scenery::BOOT_SCENE, scenery::BuildBootScene);
    engine::SceneManager::Load(scenery::BOOT_SCENE);
    engine::Engine::DrawStill();
}

// Must name a scene that RegisterPlaces registers.
const char* FirstPlace() {
    return scenery::START_SCENE;
}

}  // namespace knickets
