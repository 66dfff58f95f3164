#include "hub/town/hub_interactable_overworld.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"

namespace knickets {

void HubInteractableOverworld::Wake() {
    HubInteractableObject::Wake();
    if (!popUpAnimators) popUpAnimators = Host().GetInParent<engine::Animator>();
}

void HubInteractableOverworld::SetCameraLocation(engine::Vec3 position) {
    const float d = glm::distance(Xform().Position(), position);
    if (d <= popUpRange)
        PopUp(true);
    else if (d >= popUpRange + deadZoneBoundary)
        PopUp(false);
}

void HubInteractableOverworld::PopUp(bool onScreen) {
    poppedUp_ = onScreen;
    if (engine::Animator* anim = popUpAnimators.Get()) anim->SetBool(POP_UP_BOOL, onScreen);
}

void HubInteractableOverworld::ShowTapMark() {
    engine::Camera* cam = engine::Camera::Main();
    if (!hubTouchIndicatorPrefab || !cam) return;
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    const engine::Vec3 at = cam->ScreenToWorld({pointer.x, pointer.y, MARKER_DEPTH});
    engine::Object& mark =
        engine::Instantiate(hubTouchIndicatorPrefab, nullptr, at, engine::FromEuler(MARKER_EULER), "TapMark");
    mark.transform.SetLocalScale(engine::Vec3{MARKER_SCALE});
}

void HubInteractableOverworld::Interact() {
    ShowTapMark();
    MasterController* master = MasterController::Instance();
    OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance();
    const bool uiLocked = master && master->IsUILocked(Host());
    if ((!caster || caster->IsPanningLocked()) && !uiLocked) {
        if (master) master->LoadStreet(street);
    } else if (caster) {
        caster->PanToStreetAndOpen(street);
    }
}

}  // namespace knickets
