#include "engine/scene/scene_manager.hpp"
#include "scenery/places/collection_scene.hpp"
#include "scenery/places/hub_places.hpp"

namespace knickets::scenery {

void RegisterCollectionPlaces() {
    engine::SceneManager::Register(COLLECTION_SCENE, BuildCollectionScene);
}

}  // namespace knickets::scenery
