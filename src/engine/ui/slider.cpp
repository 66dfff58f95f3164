/*
 * Keeps a value between two ends and shows it through the anchors of an optional fill and handle.
 * Pointer input is measured along Track, turned into a fraction and passed through
 * SetNormalizedValue to SetValue, so it is clamped, rounded and reported like a value set from
 * code.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/ui/interactable.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

float Slider::Clean(float value) const {
    // The ends may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    const float v = Clean(value);
    if (v == value_) {
        // The ends or direction may have changed while the value did not, so the parts are placed
        // again anyway.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    OnValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clean(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal ends leave no range to divide by, so the slider shows as empty.
    return minValue == maxValue ? 0.f : InverseLerp(minValue, maxValue, value_);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        // The fill reaches from the start end to the value: both anchors move when the start is the far end.
        lo[axis] = Reversed() ? 1 - t : 0;
        hi[axis] = Reversed() ? 1 : t;
        fill->SetAnchors(lo, hi);
        fill->Apply();
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        // Both anchors share one point, so the handle's length comes from its sizeDelta alone.
        lo[axis] = hi[axis] = Reversed() ? 1 - t : t;
        handle->SetAnchors(lo, hi);
        handle->Apply();
    }
}

RectTransform& Slider::Track() const {
    // A part that is unset, or whose parent has no RectTransform, is passed over for the next.
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (RectTransform* r = part.Get(); r && r->Host().Parent())
            if (auto* parent = r->Host().Parent()->Get<RectTransform>()) return *parent;
    }
    return Host().GetOrAdd<RectTransform>();
}

void Slider::FollowPointer(const PointerEvent& e) {
    RectTransform& track = Track();
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(track, e.position, EventCameraFor(track), local)) return;
    const int axis = Axis();
    const Rect r = track.LocalRect();
    if (r.Size()[axis] <= 0) return;
    // A pointer 50 along a track of 200 gives 0.25; with ends 0 and 10 that is 2.5, which
    // wholeNumbers rounds to 3.
    const float t = (local[axis] - grabOffset_ - r.Min()[axis]) / r.Size()[axis];
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    if (!interactable || !GroupsAllowInteraction(Host())) return;
    grabOffset_ = 0;
    RectTransform* handle = handleRect.Get();
    Vec2 local;
    // Held by the handle, the value moves with the finger but does not jump to it.
    if (handle && RectangleContainsScreenPoint(*handle, e.position, EventCameraFor(*handle)) &&
        ScreenPointToLocalPointInRectangle(*handle, e.position, EventCameraFor(*handle), local)) {
        // Caught 5 units off its centre, the handle keeps that distance for the whole drag.
        grabOffset_ = local[Axis()] - handle->LocalRect().Center()[Axis()];
        return;
    }
    FollowPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    // Checked on every move, so turning interactable off stops a drag midway.
    if (interactable && GroupsAllowInteraction(Host())) FollowPointer(e);
}

}  // namespace engine
