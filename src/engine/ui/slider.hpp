#pragma once
// A value between two ends, set by dragging a handle along a track. The fill and the handle are
// placed by their anchors, so they stretch and move with the slider whatever its size.
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class RectTransform;

class Slider : public Component, public PointerDownHandler, public InitializePotentialDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Signal<float> OnValueChanged;

    float Value() const { return value_; }
    /// Clamped to the ends (and rounded when whole numbers); the signal hears real changes only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

    void OnPointerDown(PointerEvent& e) override;
    /// A slider follows the finger from its first pixel of movement.
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnDrag(PointerEvent& e) override;
    void Wake() override { UpdateVisuals(); }

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float Clean(float value) const;
    void UpdateVisuals();
    /// The rectangle the handle travels in: the handle's parent, else the fill's, else the slider.
    RectTransform& Track() const;
    void FollowPointer(const PointerEvent& e);

    float value_ = 0;
    float grabOffset_ = 0;
};

}  // namespace engine
