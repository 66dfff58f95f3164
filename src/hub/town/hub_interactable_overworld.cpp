/*
 * Runs a street's marker on the town map: its quest markers, its popping up near the view's
 * centre, and the tap that opens the street. Quest slots are filled at Start and again whenever
 * the quest controller signals a reload. The camera's ray caster feeds in the centre of the view
 * through SetCameraLocation, and Interact hands the tap back to it for the flight.
 */
#include "hub/town/hub_interactable_overworld.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"
#include "progression/events/event_controller.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_holder_overworld.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quests.hpp"

namespace knickets {

void HubInteractableOverworld::Wake() {
    HubInteractableObject::Wake();
    if (!popUpAnimators) popUpAnimators = Host().GetInParent<engine::Animator>();
    const auto holders = Host().GetAllInChildren<QuestHolderOverworld>(true);
    questHolders.assign(holders.begin(), holders.end());
    // This listener is tied to the marker's life: OnDestroy removes it, so a later reload does not
    // call a destroyed marker.
    if (QuestController* quests = QuestController::Instance())
        quests->OnReloadSlots.Add(*this, &HubInteractableOverworld::InitialiseSlots);
}

void HubInteractableOverworld::Start() {
    InitialiseSlots();
}

void HubInteractableOverworld::OnDestroy() {
    if (QuestController* quests = QuestController::Instance(); quests && quests->OnReloadSlots.HasListeners())
        quests->OnReloadSlots.Remove(*this, &HubInteractableOverworld::InitialiseSlots);
}

void HubInteractableOverworld::InitialiseSlots() {
    QuestController* quests = QuestController::Instance();
    if (!quests) return;
    const std::vector<QuestSlot*> slots = quests->GetActiveQuestSlotsByStreet(street);
    for (size_t i = 0; i < questHolders.size(); ++i) {
        QuestHolderOverworld* holder = questHolders[i].Get();
        if (!holder) continue;
        // Holders past the last slot get null: with three holders and one quest, the second and
        // third are initialised empty.
        QuestSlot* slot = i < slots.size() ? slots[i] : nullptr;
        holder->Initialise(slot);
        // The event's quest has its marker known to the event, which hides it when the event ends.
        if (slot && slot->Quest() && slot->Quest()->objectiveCategory == ObjectiveCategory::Event)
            if (EventController* events = EventController::Instance()) events->EventQuestHolder = holder;
    }
}

void HubInteractableOverworld::SetCameraLocation(engine::Vec3 position) {
    const float d = glm::distance(Xform().Position(), position);
    // The gap between the two distances stops flicker at the edge. With range 10 and dead zone 2,
    // the marker rises at 10 and drops at 12, and at 11 it stays as it was.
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
    // The pointer has no depth of its own, so the mark is placed MARKER_DEPTH in front of the
    // camera under the finger.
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
    // When panning is locked or there is no caster, the street loads without a flight, provided
    // the interface is free. With a caster, a tap under both locks goes on to PanToStreetAndOpen,
    // which ignores it while a flight has panning locked.
    if ((!caster || caster->IsPanningLocked()) && !uiLocked) {
        if (master) master->LoadStreet(street);
    } else if (caster) {
        caster->PanToStreetAndOpen(street);
    }
}

}  // namespace knickets
