#include "scenery/kit/pictures.hpp"

#include <cmath>

#include "engine/render/image.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"

namespace knickets::kit {

using namespace engine;

namespace {

// Particles are drawn square, so the strip stands in the middle of a square picture.
constexpr int STRIP_WIDTH = 12, STRIP_LENGTH = 28;  // pixels
constexpr int RAY_PICTURE = 256;
constexpr int RAY_COUNT = 12;
constexpr float RAY_FILL = 0.5f;   // of each ray's share of the turn
constexpr float RAY_HOLE = 0.16f;  // bare middle, as a fraction of the radius

/// Coverage of a soft edge `d` pixels inside the shape (negative is outside).
float Edge(float d) {
    return Clamp01(d + 0.5f);
}

Image PaintStrip() {
    Image image(STRIP_LENGTH, STRIP_LENGTH, Color{1, 1, 1, 0});
    constexpr float r = STRIP_WIDTH * 0.35f;
    for (int y = 0; y < STRIP_LENGTH; ++y)
        for (int x = 0; x < STRIP_LENGTH; ++x) {
            // Distance inside a rounded rectangle one pixel in from the border.
            const float px = std::abs(x + 0.5f - STRIP_LENGTH / 2.f), py = std::abs(y + 0.5f - STRIP_LENGTH / 2.f);
            const float qx = std::max(px - (STRIP_WIDTH / 2.f - 1 - r), 0.f);
            const float qy = std::max(py - (STRIP_LENGTH / 2.f - 1 - r), 0.f);
            image.Set(x, y, Color{1, 1, 1, Edge(r - std::sqrt(qx * qx + qy * qy))});
        }
    return image;
}

Image PaintRays() {
    Image image(RAY_PICTURE, RAY_PICTURE, Color{1, 1, 1, 0});
    const float half = RAY_PICTURE / 2.f;
    const float share = glm::two_pi<float>() / RAY_COUNT;
    for (int y = 0; y < RAY_PICTURE; ++y)
        for (int x = 0; x < RAY_PICTURE; ++x) {
            const float dx = x + 0.5f - half, dy = y + 0.5f - half;
            const float d = std::sqrt(dx * dx + dy * dy) / half;
            if (d >= 1 || d <= RAY_HOLE * 0.5f) continue;
            // How far (in pixels, at this radius) the point is inside its ray's wedge.
            float a = std::fmod(std::atan2(dy, dx) + glm::two_pi<float>(), share) - share / 2;
            const float inside = (share * RAY_FILL / 2 - std::abs(a)) * d * half;
            const float fade = Clamp01((1 - d) * 2.2f) * Clamp01((d - RAY_HOLE * 0.5f) / RAY_HOLE);
            image.Set(x, y, Color{1, 1, 1, Edge(inside) * fade});
        }
    return image;
}

/// The painting that `kept` still points at, or a fresh one that it then points at.
SpriteRef Shared(std::weak_ptr<const Sprite>& kept, Image (*paint)()) {
    if (SpriteRef sprite = kept.lock(); sprite && sprite->texture && sprite->texture->Current()) return sprite;
    SpriteRef sprite = Sprites::FromTexture(Texture::Create(paint()), 100);
    kept = sprite;
    return sprite;
}

}  // namespace

SpriteRef PaperStrip() {
    static std::weak_ptr<const Sprite> kept;
    return Shared(kept, PaintStrip);
}

SpriteRef Rays() {
    static std::weak_ptr<const Sprite> kept;
    return Shared(kept, PaintRays);
}

}  // namespace knickets::kit
