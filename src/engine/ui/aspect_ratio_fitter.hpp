#pragma once
// Keeps its element at one width-to-height ratio: one side follows the other, or the element fits
// inside its parent or covers it (a photo that must not be squashed).
#include "engine/scene/component.hpp"
#include "engine/ui/layout.hpp"

namespace engine {

class AspectRatioFitter : public Component, public LayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    Mode aspectMode = Mode::None;
    float aspectRatio = 1;  // width / height

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
};

}  // namespace engine
