#pragma once
// Places the children of an element: the shared part of rows, columns and grids. Children are the
// active ones with a RectTransform, in sibling order, minus those a LayoutElement takes out.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/layout.hpp"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// Where children sit when they do not fill the element.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    float MinSize(int axis) const override { return totals_[axis].min; }
    float PreferredSize(int axis) const override { return totals_[axis].preferred; }
    float FlexibleSize(int axis) const override { return totals_[axis].flexible; }

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };

    /// Gathers this frame's children; every calculation starts here.
    void CollectChildren();
    const std::vector<RectTransform*>& Children() const { return children_; }
    RectTransform& Own() const;
    void SetTotals(int axis, float min, float preferred, float flexible) { totals_[axis] = {min, preferred, flexible}; }
    const Totals& TotalsOf(int axis) const { return totals_[axis]; }

    /// 0 at the left (or top), 1 at the right (or bottom).
    float AlignmentOn(int axis) const;
    /// Where content of this size starts, from the left or top edge, after padding and alignment.
    float StartOffset(int axis, float requiredWithoutPadding) const;
    /// Pins a child to the top left and puts it `position` from that edge; a negative size keeps its own.
    static void PlaceChild(RectTransform& child, int axis, float position, float size = -1);

private:
    std::vector<RectTransform*> children_;
    Totals totals_[2];
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
