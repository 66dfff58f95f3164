// The cafe, where the figures a child has won sit among the furniture it has bought.
#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/places/cafe_scene.hpp"
#include "scenery/places/cafe_templates.hpp"
#include "scenery/places/hub_places.hpp"

namespace knickets::scenery {

void RegisterCafePlaces() {
    RegisterCafeTemplates();
    engine::SceneManager::Register(SceneName(Scenes::Cafe), BuildCafeScene);
}

}  // namespace knickets::scenery
