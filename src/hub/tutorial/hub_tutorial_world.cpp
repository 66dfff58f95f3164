/*
 * Passes the tutorial's requests on to the town's camera or the street's controller, whichever is
 * there. Both are looked up again on each call, so a request that does not suit the loaded place
 * comes back as false or null.
 */
#include "hub/tutorial/hub_tutorial_world.hpp"

#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_building.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "hub/town/overworld_hub_controller.hpp"

namespace knickets {

bool HubTutorialWorld::PanToStreet(Scenes street, std::function<void()> onArrival) {
    OverworldCameraRayCaster* town = OverworldCameraRayCaster::Instance();
    // The marker is checked before flying, so true means there is a street to fly to; on false
    // onArrival is not called from here.
    if (!town || !OverworldHubController::GetLocationForStreet(street)) return false;
    town->PanToStreet(street, std::move(onArrival));
    return true;
}

engine::Object* HubTutorialWorld::StreetLocation(Scenes street) {
    return OverworldHubController::GetLocationForStreet(street);
}

bool HubTutorialWorld::PanToGame(Scenes game, std::function<void()> onArrival) {
    HubController* street = HubController::Instance();
    if (!street || !street->GetShopForGame(game)) return false;
    street->PanToGame(game, std::move(onArrival));
    return true;
}

engine::Object* HubTutorialWorld::ShopForGame(Scenes game) {
    const HubController* street = HubController::Instance();
    HubInteractableBuilding* shop = street ? street->GetShopForGame(game) : nullptr;
    return shop ? &shop->Host() : nullptr;
}

bool HubTutorialWorld::MoveToLastPlayedGame() {
    HubController* street = HubController::Instance();
    return street && street->MoveToLastPlayedGame(true);
}

void HubTutorialWorld::DisableCameraPanning(bool locked) {
    if (HubController* street = HubController::Instance()) street->DisableCameraPanning(locked);
    // Either place may be the loaded one, so the lock goes to whichever exists.
    if (OverworldCameraRayCaster* town = OverworldCameraRayCaster::Instance()) town->DisableCameraPanning(locked);
}

void HubTutorialWorld::OnEnable() {
    TutorialWorld::Provide(*this);
}

void HubTutorialWorld::OnDisable() {
    // If another place has provided its own world meanwhile, that one must stay, so only the
    // current provider withdraws.
    if (TutorialWorld::Current() == this) TutorialWorld::Withdraw();
}

}  // namespace knickets
