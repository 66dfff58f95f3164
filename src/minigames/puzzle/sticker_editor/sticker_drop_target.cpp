#include "minigames/puzzle/sticker_editor/sticker_drop_target.hpp"

#include "engine/scene/object.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_item.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void StationeryShopStickerDropTarget::OnDrop(PointerEvent& e) {
    Object* dragged = e.pointerDrag.Get();
    auto* item = dragged ? dragged->Get<GenericListItem>() : nullptr;
    if (!item || !item->IsDragging()) return;
    // The picture's canvas covers the screen one world unit to a pixel, so the screen point is the world one.
    const Vec3 at{e.position.x, e.position.y, 0};
    item->SpawnSticker(false, &at);
}

}  // namespace knickets::stationery_shop
