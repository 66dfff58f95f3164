/*
 * Shows one candidate for a slot and carries out the choice when it is pressed. Configure stores
 * the candidate, the slot and the controller, and UpdateStatus derives the cell's visibility and
 * lock from them. CellSelected then either hands the candidate to the controller's ChangeSlot or
 * sends the child to the store.
 */
#include "hub/cafe/customise_cell.hpp"

#include "economy/collection/cafe_slots.hpp"
#include "engine/core/log.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "hub/cafe/cafe_item_store_panel.hpp"
#include "hub/hud/panel_by_kind.hpp"

namespace knickets {

void CustomiseCell::Configure(CafeObject& candidate, engine::Object& slot, bool isSelected, bool isUnlocked,
                              CafeController& cafe) {
    item = candidate;
    // The slot's kind is found by looking for each component; those not found stay null, and later
    // code acts on the ones that are set.
    furnitureSlot = slot.GetInParent<FurnitureSlot>();
    glimmieSlot = slot.GetInParent<GlimmieSlot>();
    knicketSlot = slot.GetInParent<KnicketSlot>();
    SetSelected(isSelected);
    unlocked = isUnlocked;
    controller = cafe;
    // Must come after item and unlocked are set, since it reads both.
    UpdateStatus();
    if (engine::UiImage* picture = image.Get()) picture->sprite = candidate.Sprite();
}

void CustomiseCell::SetSelected(bool value) {
    selected_ = value;
    if (engine::Object* look = selectedItem.Get()) look->SetActive(value);
}

void CustomiseCell::UpdateStatus() {
    CafeObject* candidate = item.Get();
    if (!candidate) return;
    // A piece bought in the store while this list was open is the child's now.
    if (candidate->OwnedStatus() == CafeItemStatus::Owned) unlocked = true;
    // A hidden piece vanishes from the list until it is unlocked; other locked pieces stay
    // visible.
    Host().SetActive(!(candidate->IsHidden && !unlocked));
    const bool figureSlot = glimmieSlot || knicketSlot;
    if (engine::Object* lock = lockedItem.Get()) lock->SetActive(!unlocked && !figureSlot);
}

void CustomiseCell::CellSelected() {
    CafeObject* candidate = item.Get();
    CafeController* cafe = controller.Get();
    if (!candidate || !cafe) return;
    engine::Log::Info(std::string(EnumText(candidate->cafeObjectType)));
    // Dolls and figures go into their slot without an ownership test, which matches UpdateStatus
    // never showing a lock on them.
    if (candidate->cafeObjectType == CafeObjectType::Glimmie || candidate->cafeObjectType == CafeObjectType::Knicket) {
        UpdateStatus();
        if (GlimmieSlot* slot = glimmieSlot.Get()) cafe->ChangeSlot(*slot, *candidate);
        if (KnicketSlot* slot = knicketSlot.Get()) cafe->ChangeSlot(*slot, *candidate);
    } else if (candidate->OwnedStatus() == CafeItemStatus::Owned) {
        UpdateStatus();
        if (FurnitureSlot* slot = furnitureSlot.Get()) cafe->ChangeSlot(*slot, *candidate);
    } else {
        // Not owned yet: the store opens on its kind, and the slot stays as it was.
        if (auto* store = dynamic_cast<CafeItemStorePanel*>(FindPanelOfKind("CafeItemStorePanel"))) {
            // Furniture kinds start at Table = 1 and the store's index at 0, so a Couch, 3, opens
            // index 2.
            store->SetIndex(static_cast<int>(candidate->cafeObjectType) - 1);
            store->Show();
        }
        return;
    }
    SetSelected(true);
}

void CustomiseCell::OnEnable() {
    if (CafeObject* candidate = item.Get())
        if (engine::UiImage* picture = image.Get()) picture->sprite = candidate->Sprite();
}

void CustomiseCell::OnDisable() {
    // The picture lets go of the sprite before the candidate releases it; OnEnable fetches it
    // again.
    if (engine::UiImage* picture = image.Get()) picture->sprite = nullptr;
    if (CafeObject* candidate = item.Get()) candidate->ReleaseSprite();
}

}  // namespace knickets
