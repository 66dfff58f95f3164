#pragma once
// Overrides the sizes an element reports to layout groups, or takes it out of their layout.
#include "engine/scene/component.hpp"
#include "engine/ui/layout.hpp"

namespace engine {

class LayoutElement : public Component, public LayoutSource, public LayoutIgnorer {
public:
    bool ignoreLayout = false;
    // Negative: no opinion, the element's other sources decide.
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool IgnoreLayout() const override { return ignoreLayout; }
};

}  // namespace engine
