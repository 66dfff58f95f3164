/*
 * Gives the host's rectangle, one axis per call, the minimum or preferred size its content
 * reports; an unconstrained axis is left alone. The size comes through FitSize, which subclasses
 * can override.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    layout::SetAxisSize(Host().GetOrAdd<RectTransform>(), axis, FitSize(axis, fit));
}

float ContentSizeFitter::FitSize(int axis, Fit fit) const {
    const RectTransform& rect = Host().GetOrAdd<RectTransform>();
    return fit == Fit::MinSize ? layout::Min(rect, axis) : layout::Preferred(rect, axis);
}

}  // namespace engine
