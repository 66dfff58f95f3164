/*
 * Ties the name of each street scene to the function that builds it, so the scene manager can find
 * the builder by name. The builders are only handed over here, not run. Street walkers are
 * registered first, ahead of the streets that use them, and the cafe's places last. The collection
 * book has its own function and is not registered from here.
 */
#include "scenery/places/hub_places.hpp"

#include "engine/scene/scene_manager.hpp"
#include "framework/core/scenes.hpp"
#include "scenery/places/event_street_scene.hpp"
#include "scenery/places/main_street_scene.hpp"
#include "scenery/places/more_streets.hpp"
#include "scenery/places/pipwick_scene.hpp"
#include "scenery/places/street_walkers.hpp"

namespace knickets::scenery {

void RegisterHubPlaces() {
    RegisterStreetWalkers();
    engine::SceneManager::Register(SceneName(Scenes::MainStreet), BuildMainStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::FoodStreet), BuildFoodStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::FashionStreet), BuildFashionStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::PartyStreet), BuildPartyStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::VacationStreet), BuildVacationStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::HushletsStreet), BuildHushletsStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::EventStreet), BuildEventStreetScene);
    engine::SceneManager::Register(SceneName(Scenes::Pipwick), BuildPipwickScene);
    RegisterCafePlaces();
}

}  // namespace knickets::scenery
