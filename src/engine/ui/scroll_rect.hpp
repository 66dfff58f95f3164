#pragma once
// A window onto content larger than itself: drag it, fling it and it glides to a stop, pull it past
// an end and it springs back. Positions are the content's, in interface units; the normalized
// position is 0 at the left or bottom end and 1 at the right or top end.
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this element's own rectangle
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to bring overstretched content back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 1;      // wheel notches to units, times SCROLL_NOTCH_UNITS
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Signal<Vec2> OnValueChanged;

    static constexpr float SCROLL_NOTCH_UNITS = 40;

    /// Swaps what is shown (a list for another); the old content is left where it is.
    void SetContent(RectTransform& newContent);
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxisNormalizedPosition(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxisNormalizedPosition(1, v); }
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vec2{0}; }
    bool Dragging() const { return dragging_; }
    /// The window and the content, both in the viewport's local space (y up), as of now.
    Rect ViewBounds() {
        UpdateBounds();
        return viewBounds_;
    }
    Rect ContentBounds() {
        UpdateBounds();
        return contentBounds_;
    }

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;
    void LateUpdate() override;
    void OnEnable() override { laidOut_ = false; }
    void OnDisable() override;
    /// Listens to the scrollbars set before it starts.
    void Start() override;

private:
    RectTransform& View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetAxisNormalizedPosition(int axis, float value);
    void UpdateScrollbars();
    bool LocalCursor(const PointerEvent& e, Vec2& local) const;

    Rect viewBounds_;
    Rect contentBounds_;
    Vec2 velocity_{0};
    Vec2 pointerStart_{0};
    Vec2 contentStart_{0};
    Vec2 previousPosition_{0};
    bool dragging_ = false;
    // Content made or shown this frame has not been laid out yet, and its stale place would read as
    // overstretched and fling it; the first late update lays its tree out before looking.
    bool laidOut_ = false;
    bool hasPrevious_ = false;
};

}  // namespace engine
