/*
 * Copies the set sticker's place, turn and scaled size onto the frame in each LateUpdate, and
 * leaves the frame as it is when no sticker is set.
 */
#include "minigames/puzzle/sticker_editor/sticker_outline.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void StickerOutline::SetSticker(KnicketSticker* sticker) {
    sticker_ = sticker;
}

void StickerOutline::LateUpdate() {
    KnicketSticker* sticker = sticker_.Get();
    auto* rect = Host().Get<RectTransform>();
    if (!sticker || !rect) return;
    const Vec3 scale = sticker->Xform().LocalScale();
    // The sticker's scale goes into the frame's size, not its scale: 100 by 80 at scale 1.5 gives
    // 150 by 120.
    rect->sizeDelta = sticker->SizeDelta() * Vec2{scale.x, scale.y};
    rect->anchoredPosition = sticker->LocalPosition();
    Xform().SetLocalPosition(sticker->Xform().LocalPosition());
    Xform().SetLocalRotation(sticker->Xform().LocalRotation());
}

}  // namespace knickets::stationery_shop
