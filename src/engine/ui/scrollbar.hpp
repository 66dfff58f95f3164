#pragma once
// A bar with a handle whose length shows how much of a list is visible and whose place shows where.
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class RectTransform;

class Scrollbar : public Component,
                  public PointerDownHandler,
                  public InitializePotentialDragHandler,
                  public BeginDragHandler,
                  public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;  // its parent is the area it slides in
    Direction direction = Direction::BottomToTop;
    bool interactable = true;
    Signal<float> OnValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void Wake() override { UpdateVisuals(); }

private:
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& e);

    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;  // where on the handle the finger holds it, from its centre
};

}  // namespace engine
