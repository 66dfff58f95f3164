/*
 * Merges what the enabled LayoutSource components of one object say about its sizes, and sets a
 * size along one axis. Sources are only read here, so their CalculateLayout has to run beforehand.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <climits>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::layout {

namespace {

template <class Read>
float Combined(const RectTransform& rect, Read read) {
    float best = -1;
    int priority = INT_MIN;
    const Object& host = rect.Host();
    // Straight over the components: groups ask this of every child on every axis, every frame.
    for (int i = 0; i < host.ComponentCount(); ++i) {
        const Component& component = host.ComponentAt(i);
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (!source || !component.ActiveAndEnabled()) continue;
        const float value = read(*source);
        // Skipped before its priority counts, so a priority 1 source without an opinion leaves the
        // choice to those of priority 0.
        if (value < 0) continue;
        const int p = source->LayoutPriority();
        if (p > priority) {
            priority = p;
            best = value;
        } else if (p == priority) {
            best = std::max(best, value);
        }
    }
    return std::max(best, 0.f);
}

}  // namespace

float Min(const RectTransform& rect, int axis) {
    return Combined(rect, [axis](const LayoutSource& s) { return s.MinSize(axis); });
}

float Preferred(const RectTransform& rect, int axis) {
    // Raised to the minimum, so callers can rely on preferred >= min.
    return std::max(Min(rect, axis), Combined(rect, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
}

float Flexible(const RectTransform& rect, int axis) {
    return Combined(rect, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
}

void SetAxisSize(RectTransform& rect, int axis, float size) {
    const Vec2 current = rect.Size();
    const float span = current[axis] - rect.sizeDelta[axis];  // the anchors' share of the size
    // With a size of 300 and a sizeDelta of 100 the anchors span 200, so a size of 250 needs a
    // sizeDelta of 50.
    rect.sizeDelta[axis] = size - span;
}

}  // namespace engine::layout
