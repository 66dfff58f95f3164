#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout_rebuilder.hpp"

namespace engine {

float Canvas::ScaleFactor() const {
    // The screen is what the input sees; the display keeps it current when the window changes.
    Vec2 screen = Input::ScreenSize();
    if (mode == Mode::Camera && camera) screen = camera->PixelRect().Size();
    if (mode == Mode::World || screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    if (screenMatch == ScreenMatch::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Matching in log space makes a screen twice as wide and half as tall come out even at 0.5.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight));
}

void Canvas::Wake() {
    LayoutRebuilder::FitCanvas(*this);
}

}  // namespace engine
