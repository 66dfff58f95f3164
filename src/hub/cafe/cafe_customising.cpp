// The cafe's customisation mode: what can be picked, what is listed for a slot, and swapping a
// slot's occupant. Also how taps on the room are routed.
#include <algorithm>

#include "economy/collection/cafe_slots.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/nav_agent.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_customisation_panel.hpp"
#include "hub/cafe/customise_cell.hpp"
#include "hub/cafe/hub_interactable_glimmie.hpp"
#include "hub/hud/panel_by_kind.hpp"
#include "hub/streets/hub_knicket.hpp"

namespace knickets {

using engine::Vec3;

namespace cafe_customising_detail {
// Resolves the stored refs to plain pointers and skips those whose object has gone. The result is
// a fresh vector, so a caller can loop over it even if the controller's own list changes
// meanwhile.
std::vector<CafeObject*> Live(const std::vector<engine::Ref<CafeObject>>& refs) {
    std::vector<CafeObject*> out;
    for (const auto& ref : refs)
        if (CafeObject* o = ref.Get()) out.push_back(o);
    return out;
}

// Takes out the given object and, in the same pass, sweeps away refs that have gone empty.
void Drop(std::vector<engine::Ref<CafeObject>>& list, const CafeObject* gone) {
    std::erase_if(list, [&](const engine::Ref<CafeObject>& r) { return !r || r.Get() == gone; });
}

/// Turns to face a way, then rests a moment.
engine::Routine TurnTo(engine::Ref<engine::Object> target, float yaw) {
    // The target is checked before the tween starts; the wait then lasts as long as the turn
    // itself.
    if (!target) co_return;
    engine::Tween::Rotate(target, {0, yaw, 0}, CafeController::TURN_SECONDS, engine::Ease::InOutSine);
    co_await engine::wait::Seconds{CafeController::TURN_SECONDS};
}

CafeCustomisationPanel* CustomisationPanel() {
    return dynamic_cast<CafeCustomisationPanel*>(FindPanelOfKind("CafeCustomisationPanel"));
}
}  // namespace cafe_customising_detail
using namespace cafe_customising_detail;

std::vector<CafeObject*> CafeController::CafeItems() const {
    return Live(cafeItems);
}
std::vector<CafeObject*> CafeController::ActiveFurniture() const {
    return Live(activeFurniture);
}
std::vector<CafeObject*> CafeController::ActiveGlimmies() const {
    return Live(activeGlimmies);
}
std::vector<CafeObject*> CafeController::ActiveKnickets() const {
    return Live(activeKnickets);
}

// The state is stored before the slots are refreshed. Single skips that refresh and shows the back
// button, All hides the button, and None leaves it as it was.
void CafeController::SetCustomiseState(CustomisationState state) {
    customiseState_ = state;
    if (state != CustomisationState::Single) ChangeSlotVisibility();
    if (engine::Object* back = backButton.Get()) {
        if (state == CustomisationState::All) back->SetActive(false);
        if (state == CustomisationState::Single) back->SetActive(true);
    }
}

// Lists what could stand in a slot of this kind. A doll or figure already in the room is left out,
// because it can't be in two places: with dolls a, b and c in the catalogue and b in the room, the
// answer is a and c. Furniture is listed even when a copy is placed. Ownership is not checked
// here.
std::vector<CafeObject*> CafeController::GetAllObjectsOfType(CafeObjectType type) const {
    std::vector<CafeObject*> out;
    const auto inRoom = [&](const std::vector<engine::Ref<CafeObject>>& active, const std::string& id) {
        return std::any_of(active.begin(), active.end(), [&](const auto& a) { return a && a->id == id; });
    };
    for (CafeObject* item : Live(cafeItems)) {
        if (item->cafeObjectType != type) continue;
        if (type == CafeObjectType::Glimmie && inRoom(activeGlimmies, item->id)) continue;
        if (type == CafeObjectType::Knicket && inRoom(activeKnickets, item->id)) continue;
        out.push_back(item);
    }
    return out;
}

// Clears out everything under the slot except its marker and returns where the occupant stood, or
// nothing if the slot was already empty. With several occupants the position is that of the
// lowest-numbered child, since the loop runs downwards and the last write stays.
std::optional<Vec3> CafeController::EmptySlot(engine::Object& slot) {
    std::optional<Vec3> where;
    for (int i = slot.ChildCount() - 1; i >= 0; --i) {
        engine::Object& child = slot.Child(i);
        // A destroyed child can linger until the frame ends, so one removed by an earlier call in
        // the same frame must not be counted again.
        if (child.name == FurnitureSlot::MARKER_NAME || child.IsDestroyed()) continue;
        if (CafeObject* placed = child.Get<CafeObject>()) {
            // The kind isn't looked up; the object is dropped from all three lists, and those that
            // don't hold it lose nothing but empty refs.
            Drop(activeFurniture, placed);
            Drop(activeGlimmies, placed);
            Drop(activeKnickets, placed);
        }
        where = child.transform.Position();
        child.SetActive(false);  // out of the floor plan at once; the object itself goes at the frame's end
        engine::Destroy(child);
    }
    return where;
}

// Picking the piece that is already there changes nothing, not even the cells' highlight.
// Otherwise the old piece goes before the new one is added, and the floor is replanned after both
// steps so the plan matches the new layout.
void CafeController::ChangeSlot(FurnitureSlot& slot, CafeObject& item) {
    if (slot.furnitureID == item.id) return;
    EmptySlot(slot.Host());
    // The id must be in the slot before AddFurniture, which is handed the slot and not the item.
    slot.furnitureID = item.id;
    AddFurniture(slot, true);
    ReplanFloor();
    SaveAllObjects();
    for (const auto& cell : cells)
        if (cell) cell->SetSelected(false);
}

void CafeController::ChangeSlot(GlimmieSlot& slot, CafeObject& item) {
    if (slot.glimmieID == item.id) return;
    const std::optional<Vec3> where = EmptySlot(slot.Host());
    slot.glimmieID = item.id;
    // Dolls wander, so the newcomer appears where the old one stood; the slot's own position
    // serves when it was empty.
    AddGlimmie(slot, true, where.value_or(slot.Xform().Position()));
    SaveAllObjects();
    // The new doll joins a room that is standing still, so the idle pose is applied again to
    // include it. Layers are left alone.
    SetGlimmiesIdle(false);
    for (const auto& cell : cells)
        if (cell) cell->SetSelected(false);
}

void CafeController::ChangeSlot(KnicketSlot& slot, CafeObject& item) {
    if (slot.knicketID == item.id) return;
    const std::optional<Vec3> where = EmptySlot(slot.Host());
    slot.knicketID = item.id;
    AddKnicket(slot, true, where.value_or(slot.Xform().Position()));
    SaveAllObjects();
    SetKnicketsIdle();
    for (const auto& cell : cells)
        if (cell) cell->SetSelected(false);
}

// Switches the mode on or off for the room. Switching off restores layers and the blocker but
// starts nobody walking; that is left to SetGlimmiesActive and SetKnicketsActive.
void CafeController::ChangeCustomiseState(bool startCustomising) {
    customising = startCustomising;
    if (startCustomising) {
        SetGlimmiesIdle(true);
        SetKnicketsIdle();
        SetCustomiseState(CustomisationState::All);
    }
    if (engine::Object* b = blocker.Get()) b->SetActive(startCustomising);
    const int layer = startCustomising ? SELECTED_LAYER : NORMAL_LAYER;
    // Dolls are missing from these loops because SetGlimmiesIdle(true) has already moved them to
    // the selected layer, and SetGlimmiesActive brings them back.
    for (CafeObject* o : Live(activeFurniture)) SetCafeLayer(o->Host(), layer, true);
    for (CafeObject* o : Live(activeKnickets)) SetCafeLayer(o->Host(), layer, true);
    ChangeSlotVisibility();
}

// A null selection ends the picking. It writes the state directly instead of going through
// SetCustomiseState, so the back button is not touched.
void CafeController::CustomiseSingleObjectSelected(engine::Object* selected) {
    if (!selected) {
        customiseState_ = CustomisationState::None;
        ChangeSlotVisibility();
    } else {
        SetCustomiseState(CustomisationState::Single);
    }
    for (CafeObject* o : Live(activeFurniture)) SetCafeLayer(o->Host(), NORMAL_LAYER, false);
    for (CafeObject* o : Live(activeGlimmies)) SetCafeLayer(o->Host(), NORMAL_LAYER, true);
    for (CafeObject* o : Live(activeKnickets)) SetCafeLayer(o->Host(), NORMAL_LAYER, true);
    // This comes last because the selected object may also be in the lists above, which would put
    // it back on the normal layer.
    if (selected) SetCafeLayer(*selected, SELECTED_LAYER, true);
}

void CafeController::SetGlimmiesIdle(bool changeLayer) {
    for (CafeObject* doll : Live(activeGlimmies)) {
        engine::Object& host = doll->Host();
        // The agent is switched off first so it can't go on steering the doll while the tween
        // turns it. The walk speed is zeroed too, or the animator would keep its last value.
        if (auto* agent = host.Get<engine::NavAgent>()) agent->SetEnabled(false);
        if (auto* behaviour = host.Get<HubInteractableGlimmie>()) behaviour->StandStill();
        if (auto* animator = host.Get<engine::Animator>()) animator->SetFloat(HubInteractableGlimmie::WALK_SPEED, 0);
        StartRoutine(TurnTo(host, DOLL_IDLE_YAW));
        if (changeLayer) SetCafeLayer(host, SELECTED_LAYER, true);
    }
}

void CafeController::SetKnicketsIdle() {
    for (CafeObject* figure : Live(activeKnickets)) {
        engine::Object& host = figure->Host();
        if (auto* animator = host.Get<engine::Animator>()) animator->SetBool("CustomiseIdle", true);
        // Both the flag and the enabled state are changed here, and SetKnicketsActive has to undo
        // both.
        if (auto* walker = host.Get<HubKnicket>()) {
            walker->forceIdle = true;
            walker->SetEnabled(false);
        }
        StartRoutine(TurnTo(host, FIGURE_IDLE_YAW));
    }
}

// The agent is enabled before a new walk is asked for, and the layer goes back to normal. This is
// the counterpart of SetGlimmiesIdle.
void CafeController::SetGlimmiesActive() {
    for (CafeObject* doll : Live(activeGlimmies)) {
        engine::Object& host = doll->Host();
        if (auto* agent = host.Get<engine::NavAgent>()) agent->SetEnabled(true);
        if (auto* behaviour = host.Get<HubInteractableGlimmie>()) {
            behaviour->SetEnabled(true);
            behaviour->MoveToRandomPoint();
        }
        SetCafeLayer(host, NORMAL_LAYER, true);
    }
}

void CafeController::SetKnicketsActive() {
    for (CafeObject* figure : Live(activeKnickets)) {
        engine::Object& host = figure->Host();
        if (auto* animator = host.Get<engine::Animator>()) animator->SetBool("CustomiseIdle", false);
        if (auto* walker = host.Get<HubKnicket>()) {
            walker->forceIdle = false;
            walker->SetEnabled(true);
        }
    }
}

// While customising, a tap goes to the nearest cafe object at or above the hit. Outside that mode
// only the counters react here.
void CafeController::OnPointerClick(engine::PointerEvent& e) {
    engine::Object* hit = e.hit.Get();
    if (!hit) return;
    CafeObject* object = hit->GetInParent<CafeObject>();
    if (customising) {
        if (!object) return;
        CafeCustomisationPanel* panel = CustomisationPanel();
        engine::Object& tapped = object->Host();
        if (object->interactType == CafeInteractable::Glimmie) {
            if (panel) panel->CafeObjectPressed(GetAllObjectsOfType(CafeObjectType::Glimmie), tapped);
        } else if (object->interactType == CafeInteractable::Knicket) {
            if (panel) panel->CafeObjectPressed(GetAllObjectsOfType(CafeObjectType::Knicket), tapped);
        } else if (engine::Object* parent = tapped.Parent()) {
            // A piece of furniture is chosen through its slot, which knows the kind it accepts, so
            // the panel gets the parent. A doll or figure is passed as itself.
            FurnitureSlot* slot = parent->Get<FurnitureSlot>();
            if (slot && panel) panel->CafeObjectPressed(GetAllObjectsOfType(slot->furnitureType), *parent);
        }
        CustomiseSingleObjectSelected(&tapped);
        return;
    }
    // Dolls and figures answer a tap through the street camera, which tells taps from drags; only the
    // counters are routed here.
    if (e.dragging || object) return;
    // Climbs from the hit part to the first ancestor with a counter's name, so touching any child
    // of a counter works.
    for (engine::Object* o = hit; o; o = o->Parent())
        if (o->name == CHECKOUT || o->name == COLLECTION || o->name == TROPHIES) {
            engine::Tween::PunchScale(*o, Vec3{COUNTER_PUNCH}, COUNTER_PUNCH_SECONDS);  // it answers the finger
            OpenCounter(o->name);
            return;
        }
}

void CafeController::OpenCounter(const std::string& name) {
    MasterController* master = MasterController::Instance();
    if (name == CHECKOUT) {
        ShowPanelOfKind("IAPPanel");
    } else if (name == COLLECTION) {
        // The book is a place of its own; its panel lives only there.
        if (master) master->LoadMyCollection(Scenes::MyCollection);
    } else if (name == TROPHIES) {
        ShowPanelOfKind("QuestPanel");
    }
}

}  // namespace knickets
