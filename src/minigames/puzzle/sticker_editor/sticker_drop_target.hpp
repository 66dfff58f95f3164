#pragma once
// The picture takes stickers dropped on it from the side list, where the finger lets go.
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets::stationery_shop {

class StationeryShopStickerDropTarget : public engine::Component, public engine::DropHandler {
public:
    void OnDrop(engine::PointerEvent& e) override;
};

}  // namespace knickets::stationery_shop
