#pragma once
// What the layout pass asks of components. A source tells how big its element wants to be (images,
// text, groups, layout elements); a controller sets sizes and places (groups, fitters). Axis 0 is
// horizontal, 1 vertical. A source gives a negative value for "no opinion".
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class RectTransform;

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called bottom-up before sizes are read, horizontal first, then vertical.
    virtual void CalculateLayout(int /*axis*/) {}
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    /// Among sources on one object the highest priority with an opinion wins; ties take the largest.
    virtual int LayoutPriority() const { return 0; }
};

class LayoutController {
public:
    virtual ~LayoutController() = default;
    /// Called top-down, after every source has calculated that axis.
    virtual void SetLayout(int axis) = 0;
    /// Controllers of their own element (fitters) run before those of the children (groups).
    virtual bool ControlsSelf() const { return false; }
};

/// An element that layout groups skip.
class LayoutIgnorer {
public:
    virtual ~LayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

/// The combined opinion of every live source on an element.
namespace layout {
float Min(const RectTransform& rect, int axis);
float Preferred(const RectTransform& rect, int axis);
float Flexible(const RectTransform& rect, int axis);
/// Sets the size along one axis, keeping the anchors.
void SetAxisSize(RectTransform& rect, int axis, float size);
/// Whether a component reached through one of the interfaces above is enabled on an active object.
template <class Part>
bool Live(const Part* part) {
    const auto* component = dynamic_cast<const Component*>(part);
    return component && component->ActiveAndEnabled();
}
}  // namespace layout

}  // namespace engine
