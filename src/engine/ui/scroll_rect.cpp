/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbar or leftover speed. The
 * pointer handlers place the content at once, while LateUpdate does what needs time: springing
 * back, gliding, measuring the drag's speed and raising OnValueChanged. Both work from viewBounds_
 * and contentBounds_, kept in the viewport's space, so UpdateBounds has to run before
 * CalculateOffset or the normalized arithmetic. Scrollbars drive the content through their signal
 * and are set back without notifying, which keeps the two from calling each other in a loop.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"

namespace engine {

namespace {

// How hard the content resists being pulled past an end: the larger, the stiffer.
constexpr float RUBBER_STIFFNESS = 0.55f;
// Below this speed (units per second) the content is considered at rest.
constexpr float REST_SPEED = 1;
// How quickly the measured drag speed follows the finger (per second).
constexpr float VELOCITY_FOLLOW = 10;

// Softens a pull past an end so that it nears viewSize but never reaches it, keeping the sign.
// With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5 units.
float RubberBand(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * RUBBER_STIFFNESS / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

/// Critically damped spring towards `target` (the well-known game smoothing).
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    // The speed goes back to the caller, which must hand it in again next frame for the motion to
    // stay smooth.
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return Host().GetOrAdd<RectTransform>();
}

void ScrollRect::SetContent(RectTransform& newContent) {
    // Speed, drag start and previous position all belong to the old content. Clearing hasPrevious_
    // also makes the next LateUpdate report the new content's position even if it has not moved.
    content = newContent;
    velocity_ = Vec2{0};
    hasPrevious_ = false;
    dragging_ = false;
    UpdateBounds();
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    viewBounds_ = view.LocalRect();
    RectTransform* c = content.Get();
    if (!c) {
        // With no content the two rectangles match, so nothing counts as hidden or overstretched.
        contentBounds_ = viewBounds_;
        return;
    }
    // The content's corners in the viewport's space.
    Vec3 corners[4];
    c->WorldCorners(corners);
    // Starting from the inverted extremes lets the first corner set both limits; taking all four
    // keeps the box right for rotated content.
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : corners) {
        const Vec2 p = Vec2(view.Xform().InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vec2 size = hi - lo;
    Vec2 centre = (lo + hi) * 0.5f;
    // Content smaller than the view counts as the view's size, grown about its pivot.
    const Vec2 excess = viewBounds_.Size() - size;
    for (int axis : {0, 1}) {
        if (excess[axis] > 0) {
            // A pivot at the top keeps the top edge in place: content from 40 to 100 in a view
            // from 0 to 100 has excess 40, so its centre goes from 70 to 50 and the box becomes 0
            // to 100.
            centre[axis] -= excess[axis] * (c->pivot[axis] - 0.5f);
            size[axis] = viewBounds_.Size()[axis];
        }
    }
    contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Gives the correction that brings the content back to its ends if it were first moved by delta.
// With a view of 0 to 100 and content of 0 to 300, a delta of 20 leaves a gap at the low end and
// returns -20. A locked axis gives 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0};
    if (movementType == Movement::Unrestricted) return offset;
    const Vec2 lo = contentBounds_.Min() + delta, hi = contentBounds_.Max() + delta;
    const Vec2 viewLo = viewBounds_.Min(), viewHi = viewBounds_.Max();
    if (horizontal) {
        if (lo.x > viewLo.x)
            offset.x = viewLo.x - lo.x;
        else if (hi.x < viewHi.x)
            offset.x = viewHi.x - hi.x;
    }
    if (vertical) {
        if (hi.y < viewHi.y)
            offset.y = viewHi.y - hi.y;
        else if (lo.y > viewLo.y)
            offset.y = viewLo.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A locked axis keeps its present place, whatever the caller worked out for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    c->Apply();
    // Later CalculateOffset calls measure their delta from the content's new place, so the bounds
    // must follow it.
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEvent& e, Vec2& local) const {
    return ScreenPointToLocalPointInRectangle(View(), e.position, EventCameraFor(View()), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
    velocity_ = Vec2{0};
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content) return;
    UpdateBounds();
    // If the pointer can't be mapped, dragging_ stays false and OnDrag ignores the gesture.
    if (!LocalCursor(e, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    // A drag handed up by a button inside never got the press: catching a moving list stops it here.
    velocity_ = Vec2{0};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content) return;
    Vec2 cursor;
    if (!LocalCursor(e, cursor)) return;
    UpdateBounds();
    // Worked out from the drag's start rather than added up frame by frame, so the rubber band's
    // softening does not compound.
    Vec2 position = contentStart_ + (cursor - pointerStart_);
    // Where the content would stand, and how far past an end that is.
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // The offset first puts the content exactly at its end, which is all Clamped needs. Elastic
    // then lets it out again by the softened amount: 100 units too far in a view of 100 ends up
    // about 35.5 past the end.
    position += offset;
    if (movementType == Movement::Elastic) {
        for (int axis : {0, 1})
            if (offset[axis] != 0) position[axis] -= RubberBand(offset[axis], viewBounds_.Size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    // velocity_ is kept, so LateUpdate can glide on from the speed measured during the drag.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& e) {
    if (!content) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what is above: the content goes down
    // One wheel scrolls whichever single direction is allowed.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition + delta * scrollSensitivity * SCROLL_NOTCH_UNITS;
    // Only Clamped stops here; Elastic may step past the end, and LateUpdate springs it back.
    if (movementType == Movement::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!laidOut_) {
        laidOut_ = true;
        // Climbs while the parent still has a RectTransform, so the rebuild covers the whole
        // interface tree around this element.
        Object* root = &Host();
        while (root->Parent() && root->Parent()->Get<RectTransform>()) root = root->Parent();
        if (RectTransform* rect = root->Get<RectTransform>()) LayoutRebuilder::ForceRebuild(*rect);
    }
    UpdateBounds();
    // Interface motion runs in real time, so lists still scroll on a paused screen.
    const float dt = Time::UnscaledDelta();
    // A zero delta asks how far past an end the content stands right now.
    const Vec2 offset = CalculateOffset(Vec2{0});
    if (!dragging_ && (offset != Vec2{0} || velocity_ != Vec2{0})) {
        Vec2 position = c->anchoredPosition;
        for (int axis : {0, 1}) {
            if (movementType == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SpringTowards(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Dropping a tiny speed does not end the spring: it runs again next frame while an
                // offset remains.
                velocity_[axis] = std::abs(speed) < REST_SPEED ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the glide independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < REST_SPEED) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            // Checked against the moved position before it is applied, so a glide stops dead at
            // the end without showing a gap.
            const Vec2 back = CalculateOffset(position - c->anchoredPosition);
            position += back;
            for (int axis : {0, 1})
                if (back[axis] != 0) velocity_[axis] = 0;
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_ && dt > 0) {
        // previousPosition_ still holds the last reported place here, so this must come before it
        // is updated below. A finger held still measures 0 and wears the speed down, so letting go
        // after a pause does not fling. At dt 0.02 a fifth of the difference is taken up.
        const Vec2 measured = (c->anchoredPosition - previousPosition_) / dt;
        velocity_ = velocity_ + (measured - velocity_) * Clamp01(dt * VELOCITY_FOLLOW);
    }
    // Catches moves from any source since the last late update, including those
    // SetAxisNormalizedPosition makes without raising the signal itself.
    if (!hasPrevious_ || c->anchoredPosition != previousPosition_) {
        previousPosition_ = c->anchoredPosition;
        hasPrevious_ = true;
        UpdateScrollbars();
        OnValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollRect::Start() {
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->OnValueChanged.Add(*this, [this](float v) { SetAxisNormalizedPosition(0, v); });
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->OnValueChanged.Add(*this, [this](float v) { SetAxisNormalizedPosition(1, v); });
    // Gives the bars their first size and place before anything has moved.
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vec2{0};
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 result{0};
    for (int axis : {0, 1}) {
        const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
        if (hidden <= 0) {
            // All of it shows: it sits at the start, or past it when pulled.
            result[axis] = viewBounds_.Min()[axis] > contentBounds_.Min()[axis] ? 1.f : 0.f;
            continue;
        }
        // Content from -50 to 250 in a view from 0 to 100 hides 200, so it stands at 50 / 200 =
        // 0.25. The result is not clamped: overstretched content reads below 0 or above 1.
        result[axis] = (viewBounds_.Min()[axis] - contentBounds_.Min()[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetAxisNormalizedPosition(0, position.x);
    SetAxisNormalizedPosition(1, position.y);
}

void ScrollRect::SetAxisNormalizedPosition(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 of a hidden 200 puts the content's low edge 50 below
    // the view's. With nothing hidden, any value gives the view's own edge.
    const float wantedMin = viewBounds_.Min()[axis] - value * hidden;
    const float move = wantedMin - contentBounds_.Min()[axis];
    if (std::abs(move) > 0.001f) {
        Vec2 position = c->anchoredPosition;
        position[axis] += move;
        c->anchoredPosition = position;  // set directly: the axis may be locked for dragging
        c->Apply();
    }
    // Otherwise a glide under way would carry the content off the place just asked for.
    velocity_[axis] = 0;
    UpdateBounds();
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    // This call also refreshes the bounds that the loop reads for the handle sizes.
    const Vec2 at = NormalizedPosition();
    for (int axis : {0, 1}) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        if (!bar) continue;
        const float contentSize = contentBounds_.Size()[axis];
        // A view of 100 over content of 400 gives a handle a quarter of the bar long.
        bar->SetSize(contentSize > 0 ? Clamp01(viewBounds_.Size()[axis] / contentSize) : 1);
        bar->SetValueWithoutNotify(at[axis]);
    }
}

}  // namespace engine
