#pragma once
// Where an interface element sits inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (a fraction of itself), an offset and a size. The layout pass turns these into the
// object's transform, so an element has a world position like anything else.
#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot's offset from the anchors' reference point
    Vec2 sizeDelta{100, 100};     // size minus the anchors' span
    /// Something else moves this element's transform (a 2D body): the layout pass carries its offset
    /// along instead of putting it back.
    bool followTransform = false;

    /// Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max);
    /// Size along one axis, keeping the anchors.
    void SetSize(Vec2 size);

    /// The rectangle in this object's local space, the pivot at the origin.
    Rect LocalRect() const;
    /// Measures up the whole parent chain: call it once and keep the answer.
    Vec2 Size() const {
        const Rect r = LocalRect();
        return {r.width, r.height};
    }
    /// World corners: bottom left, top left, top right, bottom right.
    void WorldCorners(Vec3 out[4]) const;
    /// Places this element now from its parent's rectangle (the layout pass does it for all).
    void Apply();
    /// Places this element inside a parent whose rectangle is already known, as the layout pass does going
    /// down a tree, and gives back this element's own rectangle for its children in turn.
    Rect ApplyWithin(const Rect& parentArea);

    /// A new element is placed at once, so that it has a world position before the first layout pass.
    void Wake() override;

private:
    Rect RectWithin(Vec2 parentSize) const;
    void NoteSize(const Rect& now);
    Rect placedRect_{};  // the rectangle when last placed: its graphics redraw when it changes
    Vec2 placedAt_{0};   // the local position last written, and the offset it came from
    Vec2 placedOffset_{0};
    bool placed_ = false;
};

}  // namespace engine
