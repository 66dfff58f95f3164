/*
 * Lets a list item be tapped or pulled out of its list. A click after a press asks for a sticker
 * through SpawnSticker, while a drag heading far enough to the right lifts an icon that follows
 * the finger; other drags are passed up to the list. BeginDrag and EndDragging bracket the lift,
 * and the sticker picker's touches are off in between.
 */
#include "minigames/puzzle/sticker_editor/generic_list_item.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

namespace {
/// The outermost canvas above the item: the icon flies over everything in it.
Canvas* TopCanvas(const Object& item) {
    Canvas* top = nullptr;
    // Walks all the way to the root and keeps the last canvas found, so nested canvases give way
    // to the outermost.
    for (const Object* o = &item; o; o = o->Parent())
        if (auto* c = o->Get<Canvas>()) top = c;
    return top;
}
}  // namespace

void GenericListItem::Wake() {
    if (image) image->Host().transform.SetLocalScale(Vec3{1});
}

void GenericListItem::SetImage(SpriteRef texture) {
    if (!image) return;
    image->SetSprite(std::move(texture));
    image->SetEnabled(true);
}

SpriteRef GenericListItem::Texture() const {
    return image ? image->sprite : nullptr;
}

void GenericListItem::OnPointerDown(PointerEvent&) {
    if (!allowTouch) return;
    held_ = true;
    if (StickerPicker* picker = StickerPicker::Instance()) picker->CancelTouch();
}

void GenericListItem::OnPointerUp(PointerEvent&) {
    if (auto* scroll = Host().GetInParent<ScrollRect>()) scroll->SetEnabled(true);
}

void GenericListItem::OnPointerClick(PointerEvent&) {
    if (held_) SpawnSticker(true, nullptr);
}

void GenericListItem::OnBeginDrag(PointerEvent& e) {
    const Vec2 travel = e.position - e.pressPosition;
    // A zero vector cannot be normalised, so no travel gives no direction.
    const Vec2 direction = glm::length(travel) > 0 ? glm::normalize(travel) : Vec2{0};
    // The dot product is the rightward share of the direction: a travel of (30, 40) gives 0.6, one
    // straight up gives 0. Only one item may be lifted at a time.
    if (glm::dot(direction, Vec2{1, 0}) < LIFT_DIRECTION || !allowTouch || ItemIsBeingDragged()) {
        isDragging_ = false;
        // The list scrolls instead, and keeps the rest of this drag.
        e.pointerDrag = events::PassUp<BeginDragHandler>(Host(), e);
        return;
    }
    BeginDrag(e);
}

void GenericListItem::BeginDrag(PointerEvent& e) {
    isDragging_ = true;
    draggedBy_ = this;
    Object& icon = SpawnIcon();
    icon.name = Host().name + "_dragged";
    // Out of the list and last among the canvas's children, the icon is drawn over its siblings
    // there.
    if (Canvas* canvas = TopCanvas(Host())) icon.SetParent(&canvas->Host(), false);
    icon.SetAsLastSibling();
    draggedImage_ = &icon;
    if (StickerPicker* picker = StickerPicker::Instance()) picker->DisableTouches();
    // Places the icon under the finger at once, without waiting for the next move; draggedImage_
    // must be set by now.
    OnDrag(e);
}

void GenericListItem::OnDrag(PointerEvent& e) {
    Object* icon = draggedImage_.Get();
    if (!isDragging_ || !icon) return;
    const Canvas* canvas = TopCanvas(Host());
    const auto* area = canvas ? canvas->Host().Get<RectTransform>() : nullptr;
    Vec2 local{0};
    // If the point cannot be converted, the icon stays where it was.
    if (area && ScreenPointToLocalPointInRectangle(*area, e.position, EventCameraFor(*area), local)) {
        if (auto* rect = icon->Get<RectTransform>()) rect->anchoredPosition = local;
        icon->transform.SetLocalPosition({local.x, local.y, 0});
    }
}

void GenericListItem::OnEndDrag(PointerEvent&) {
    EndDragging();
}

void GenericListItem::OnDisable() {
    // An item hidden in mid-drag may get no end of drag, which would leave its icon behind and the
    // picker's touches off.
    EndDragging();
}

void GenericListItem::EndDragging() {
    // Both the end of a drag and disabling come here; this check lets only the first through, so
    // EnableTouches is called once for each DisableTouches.
    if (!isDragging_) return;
    isDragging_ = false;
    if (Object* icon = draggedImage_.Get()) Destroy(*icon);
    draggedImage_ = nullptr;
    if (StickerPicker* picker = StickerPicker::Instance()) picker->EnableTouches();
    if (draggedBy_.Get() == this) draggedBy_ = nullptr;
}

}  // namespace knickets::stationery_shop
