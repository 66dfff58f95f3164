#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"

namespace engine {

float Canvas::ScaleFactor() const {
    Vec2 screen = Display::Size();
    if (mode == Mode::Camera && camera) screen = camera->PixelRect().Size();
    if (mode == Mode::World || screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    // Matching in log space keeps a screen twice as wide and half as tall at scale 1.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * Clamp01(matchWidthOrHeight));
}

}  // namespace engine
