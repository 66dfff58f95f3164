#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/ui/layout_rebuilder.hpp"

namespace engine {

float Canvas::ScaleFactor() const {
    if (mode == Mode::World || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const Vec2 screen = Input::ScreenSize();
    // Matching in log space makes a screen twice as wide and half as tall come out even at 0.5.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight));
}

void Canvas::Wake() {
    LayoutRebuilder::FitCanvas(*this);
}

}  // namespace engine
