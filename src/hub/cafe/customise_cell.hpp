#pragma once
// One choice in the customisation panel: a piece, doll or figure that could stand in the picked slot.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

class CafeController;
class CafeObject;
class FurnitureSlot;
class GlimmieSlot;
class KnicketSlot;

class CustomiseCell : public engine::Component {
public:
    engine::Ref<engine::Object> selectedItem;
    engine::Ref<engine::Object> lockedItem;
    engine::Ref<engine::UiImage> image;
    bool unlocked = false;
    engine::Ref<CafeObject> item;
    engine::Ref<FurnitureSlot> furnitureSlot;
    engine::Ref<GlimmieSlot> glimmieSlot;
    engine::Ref<KnicketSlot> knicketSlot;
    engine::Ref<CafeController> controller;

    void Configure(CafeObject& candidate, engine::Object& slot, bool isSelected, bool isUnlocked, CafeController& cafe);
    bool Selected() const { return selected_; }
    void SetSelected(bool value);
    void UpdateStatus();
    /// The cell's button.
    void CellSelected();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool selected_ = false;
};

}  // namespace knickets
