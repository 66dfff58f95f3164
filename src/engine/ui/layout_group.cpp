/*
 * Collects the children that take part in layout, then sizes and lines them up in a row or column.
 * The horizontal CalculateLayout has to come first because it gathers the list the other passes
 * use, and SetLayout shares out space by the totals stored for its axis. Both steps read a child
 * through SizesOf, which keeps totals and placement in agreement.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

RectTransform& LayoutGroup::Own() const {
    return Host().GetOrAdd<RectTransform>();
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    Object& host = Host();
    for (int i = 0; i < host.ChildCount(); ++i) {
        Object& child = host.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.Get<RectTransform>();
        if (!rect) continue;
        const auto ignorers = child.GetAll<LayoutIgnorer>();
        const bool ignored = std::any_of(ignorers.begin(), ignorers.end(),
                                         [](const LayoutIgnorer* i) { return layout::Live(i) && i->IgnoreLayout(); });
        if (!ignored) children_.push_back(rect);
    }
}

float LayoutGroup::AlignmentOn(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // Reads the alignment as a 3 by 3 grid in row order: value 5 gives 1 on x (5 % 3 = 2) and 0.5
    // on y (5 / 3 = 1).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    // Negative when the content is too big, which moves centred or end-aligned content out past
    // the start padding.
    const float surplus = Own().Size()[axis] - (requiredWithoutPadding + padding.Along(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    // Both anchors meet in one point, so sizeDelta is the child's whole size. A negative `size`
    // keeps the one it has.
    child.anchorMin[axis] = axis == 0 ? 0.f : 1.f;
    child.anchorMax[axis] = child.anchorMin[axis];
    if (size >= 0) child.sizeDelta[axis] = size;
    const float s = child.sizeDelta[axis];
    // Positions run right along x and down along y, from the top left corner.
    child.anchoredPosition[axis] = axis == 0 ? position + s * child.pivot.x : -position - s * (1 - child.pivot.y);
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (Controls(axis)) {
        sizes = {layout::Min(child, axis), layout::Preferred(child, axis), layout::Flexible(child, axis)};
    } else {
        // A child whose size is not controlled reports its present size as both minimum and
        // preferred, so it is not squeezed in the totals.
        sizes = {child.sizeDelta[axis], child.sizeDelta[axis], 0};
    }
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayout(int axis) {
    if (axis == 0) CollectChildren();
    const float pad = padding.Along(axis);
    // In a column axis 0 is across, in a row axis 1: there the largest child counts, while along
    // the line sizes add up.
    const bool across = vertical_ != (axis == 1);  // the axis the children do not line up along
    float min = pad, preferred = pad, flexible = 0;
    for (const RectTransform* child : Children()) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            min = std::max(min, s.min + pad);
            preferred = std::max(preferred, s.preferred + pad);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min + spacing;
            preferred += s.preferred + spacing;
            flexible += s.flexible;
        }
    }
    if (!across && !Children().empty()) {
        // The loop added a spacing per child, but n children have n - 1 gaps.
        min -= spacing;
        preferred -= spacing;
    }
    SetTotals(axis, min, std::max(min, preferred), flexible);
}

void LinearLayoutGroup::SetLayout(int axis) {
    const float size = Own().Size()[axis];
    const bool across = vertical_ != (axis == 1);
    const float align = AlignmentOn(axis);
    if (across) {
        const float inner = size - padding.Along(axis);
        for (RectTransform* child : Children()) {
            const ChildSizes s = SizesOf(*child, axis);
            // A child with a flexible share can fill the inner space; one without stops at its
            // preferred size.
            const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (Controls(axis))
                PlaceChild(*child, axis, start, space);
            else
                PlaceChild(*child, axis, start + (space - child->sizeDelta[axis]) * align);
        }
        return;
    }

    const Totals& totals = TotalsOf(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With no flexible child the whole block is aligned; otherwise the surplus is split by
        // share, so 60 over shares 1 and 2 gives 20 and 40.
        if (totals.flexible == 0)
            position = StartOffset(axis, totals.preferred - padding.Along(axis));
        else
            perFlexible = surplus / totals.flexible;
    }
    // Short of the preferred sizes, children shrink towards their minimums together.
    const float towardsPreferred =
        totals.min != totals.preferred ? Clamp01((size - totals.min) / (totals.preferred - totals.min)) : 0.f;
    for (RectTransform* child : Children()) {
        const ChildSizes s = SizesOf(*child, axis);
        // With totals of 50 minimum and 100 preferred, a size of 75 gives 0.5, so a child of 20 to
        // 40 gets 30.
        const float childSize = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (Controls(axis))
            PlaceChild(*child, axis, position, childSize);
        else
            PlaceChild(*child, axis, position + (childSize - child->sizeDelta[axis]) * align);
        // Advances by the computed slot, even when an uncontrolled child keeps a different size
        // inside it.
        position += childSize + spacing;
    }
}

}  // namespace engine
