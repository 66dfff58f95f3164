/*
 * Ties two scene names, the collection's and the vending machine's, to the functions that build
 * them, for the scene manager to call.
 */
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/places/collection_scene.hpp"
#include "scenery/places/hub_places.hpp"
#include "scenery/places/vending_scene.hpp"

namespace knickets::scenery {

void RegisterCollectionPlaces() {
    engine::SceneManager::Register(COLLECTION_SCENE, BuildCollectionScene);
    engine::SceneManager::Register(SceneName(Scenes::VendingMachine), BuildVendingScene);
}

}  // namespace knickets::scenery
