#pragma once
// Sizes its own element to what its content asks for (a group's children, an image, a text).
#include "engine/scene/component.hpp"
#include "engine/ui/layout.hpp"

namespace engine {

class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }

protected:
    /// The size to give the element along an axis; override to pad or cap it.
    virtual float FitSize(int axis, Fit fit) const;
};

}  // namespace engine
