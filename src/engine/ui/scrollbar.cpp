/*
 * Turns a value and a size, both 0 to 1, into the handle's anchors, and pointer positions back
 * into a value. Presses and drags go through FollowPointer to SetValue, which raises the signal,
 * while an owner that mirrors its own position uses SetValueWithoutNotify.
 */
#include "engine/ui/scrollbar.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/interactable.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Scrollbar::SetValue(float value) {
    // Clamped before comparing, so pushing past an end already reached raises nothing.
    const float v = Clamp01(value);
    if (v == value_) return;
    SetValueWithoutNotify(v);
    OnValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // The value covers only the room the handle leaves: size 0.2 and value 0.5 give anchors 0.4 to
    // 0.6. Reversed, value 0 starts at 0.8.
    const float start = (Reversed() ? 1 - value_ : value_) * (1 - size_);
    Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
    lo[axis] = start;
    hi[axis] = start + size_;
    handle->SetAnchors(lo, hi);
    handle->Apply();
}

void Scrollbar::FollowPointer(const PointerEvent& e) {
    RectTransform* handle = handleRect.Get();
    Object* areaObject = handle ? handle->Host().Parent() : nullptr;
    RectTransform* area = areaObject ? areaObject->Get<RectTransform>() : nullptr;
    if (!area) return;
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(*area, e.position, EventCameraFor(*area), local)) return;
    const int axis = Axis();
    const Rect r = area->LocalRect();
    const float length = r.Size()[axis];
    const float handleLength = length * size_;
    const float travel = length - handleLength;
    // A handle as long as its area has nowhere to go, and the division below would be by zero.
    if (travel <= 0) return;
    // Solves for the handle's centre: in an area of 200 with a handle of 40, a pointer 100 along
    // gives (100 - 20) / 160 = 0.5.
    const float t = (local[axis] - grabOffset_ - r.Min()[axis] - handleLength / 2) / travel;
    SetValue(Reversed() ? 1 - t : t);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    if (!interactable || !GroupsAllowInteraction(Host())) return;
    grabOffset_ = 0;
    RectTransform* handle = handleRect.Get();
    if (handle && RectangleContainsScreenPoint(*handle, e.position, EventCameraFor(*handle))) {
        // Held by the handle: keep the same spot under the finger.
        Vec2 local;
        if (ScreenPointToLocalPointInRectangle(*handle, e.position, EventCameraFor(*handle), local))
            grabOffset_ = local[Axis()] - handle->LocalRect().Center()[Axis()];
        return;
    }
    FollowPointer(e);
}

// Nothing to prepare, since OnPointerDown has already set grabOffset_.
void Scrollbar::OnBeginDrag(PointerEvent&) {}

void Scrollbar::OnDrag(PointerEvent& e) {
    if (interactable && GroupsAllowInteraction(Host())) FollowPointer(e);
}

}  // namespace engine
