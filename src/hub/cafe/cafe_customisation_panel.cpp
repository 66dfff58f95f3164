/*
 * Runs the panel on which the player picks a thing in the cafe and chooses what should take its
 * place. Showing it starts customising and asks for a pick; CafeObjectPressed then holds the
 * camera on that thing and fills the card with one cell per candidate. Back returns to the prompt,
 * while Close leaves the panel and sets dolls and figures going again. The cells are listed in the
 * cafe controller, which refreshes them after a purchase.
 */
#include "hub/cafe/cafe_customisation_panel.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/customise_cell.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/camera_pan.hpp"
#include "hub/streets/hub_controller.hpp"
#include "progression/tutorial/tutorial_manager.hpp"

namespace knickets {

// Looks the controller up when the reference is empty, and may still return null, so callers test
// the result.
CafeController* CafeCustomisationPanel::Controller() {
    if (!cafeController) cafeController = CafeController::Instance();
    return cafeController.Get();
}

// The controller's list is emptied along with the objects, so the cells of an earlier pick do not
// linger there.
void CafeCustomisationPanel::ClearCells() {
    if (engine::Object* card = choicesCard.Get()) card->SetActive(false);
    if (engine::Object* content = contentPanel.Get())
        for (int i = content->ChildCount() - 1; i >= 0; --i) engine::Destroy(content->Child(i));
    if (CafeController* cafe = Controller()) cafe->cells.clear();
}

void CafeCustomisationPanel::OnShow() {
    if (engine::Object* prompt = selectText.Get()) prompt->SetActive(true);
    if (CafeController* cafe = Controller()) {
        // Handed over before the mode changes, so the controller already holds this panel's button
        // when customising starts.
        if (backButton) cafe->backButton = backButton;
        cafe->ChangeCustomiseState(true);
    }
    ClearCells();
    // Back from the store: the camera follows the finger again.
    ChangeCameraScrollStatus(true, nullptr);
}

void CafeCustomisationPanel::OnDisable() {
    if (CafeController* cafe = CafeController::Instance()) cafe->ChangeCustomiseState(false);
}

void CafeCustomisationPanel::CafeObjectPressed(const std::vector<CafeObject*>& objectsOfType, engine::Object& slot) {
    engine::Object* focus = &slot;
    // For a rug the camera aims at the host of the first mesh found under the slot rather than at
    // the slot itself.
    if (FurnitureSlot* furniture = slot.Get<FurnitureSlot>();
        furniture && furniture->furnitureType == CafeObjectType::Rug)
        if (auto* mesh = slot.GetInChildren<engine::MeshRenderer>()) focus = &mesh->Host();
    ChangeCameraScrollStatus(false, focus);
    if (engine::Object* prompt = selectText.Get()) prompt->SetActive(false);
    ClearCells();
    CafeController* cafe = Controller();
    engine::Object* content = contentPanel.Get();
    if (!cafe || !content || !customiseCell) return;
    // Needed again here because ClearCells has just hidden the card.
    if (engine::Object* card = choicesCard.Get()) card->SetActive(true);

    std::vector<CafeObject*> ordered = objectsOfType;
    // Higher status values come first, and the stable sort keeps candidates of equal status in the
    // order they were given.
    std::stable_sort(ordered.begin(), ordered.end(), [](CafeObject* a, CafeObject* b) {
        return static_cast<int>(a->OwnedStatus()) > static_cast<int>(b->OwnedStatus());
    });
    // What stands in the slot now: the object tapped itself for a doll or figure, else the slot's piece.
    std::string current;
    if (CafeObject* own = slot.Get<CafeObject>()) current = own->id;
    // Stops at the first child with a non-empty id; that id decides which cell is marked as the
    // current choice.
    for (int i = 0; i < slot.ChildCount() && current.empty(); ++i)
        if (CafeObject* placed = slot.Child(i).Get<CafeObject>()) current = placed->id;
    for (CafeObject* candidate : ordered) {
        engine::Object& cellObject = engine::Instantiate(customiseCell, content, "CustomiseCell");
        auto* cell = cellObject.Get<CustomiseCell>();
        if (!cell) continue;
        cafe->cells.push_back(*cell);
        cell->Configure(*candidate, slot, candidate->id == current, candidate->OwnedStatus() == CafeItemStatus::Owned,
                        *cafe);
    }
}

// True lets the camera follow again; false stops it and, if something is selected, pans there.
// Following is switched off before the pan starts, so that the two do not both steer the camera.
void CafeCustomisationPanel::ChangeCameraScrollStatus(bool state, engine::Object* selected) {
    if (!cameraFollow)
        if (CamScroll* scroll = CamScroll::Instance()) cameraFollow = scroll->Host();
    if (engine::Object* follow = cameraFollow.Get()) follow->SetActive(state);
    if (state || !selected) return;
    if (HubController* hub = HubController::Instance())
        if (CameraPan* pan = hub->cameraPanner.Get()) pan->PanToCafeObject(selected);
}

// Drops the choices but keeps customising on, so another thing can be picked.
void CafeCustomisationPanel::BackButtonPressed() {
    ChangeCameraScrollStatus(true, nullptr);
    if (CafeController* cafe = Controller()) cafe->ChangeCustomiseState(true);
    if (engine::Object* prompt = selectText.Get()) prompt->SetActive(true);
    ClearCells();
}

void CafeCustomisationPanel::CloseButtonPressed() {
    ChangeCameraScrollStatus(true, nullptr);
    Hide(true);
    if (Panel* hud = FindPanelOfKind("HUDPanel")) hud->Show();
    if (CafeController* cafe = Controller()) {
        // Null clears the selection before dolls and figures become active again.
        cafe->CustomiseSingleObjectSelected(nullptr);
        cafe->SetGlimmiesActive();
        cafe->SetKnicketsActive();
    }
}

void CafeCustomisationPanel::OnHide() {
    if (TutorialManager::Active())
        TutorialManager::Instance()->TriggerTutorialStateUpdate(TutorialStateTriggers::OnCustomisePanelClosed);
}

}  // namespace knickets
