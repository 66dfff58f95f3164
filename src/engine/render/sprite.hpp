#pragma once
// A named region of a texture (usually an atlas page), with the border that nine-slicing keeps.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec4 uv{0, 0, 1, 1};     // u0, v0 (bottom left), u1, v1 (top right)
    Vec2 size{0};            // pixels
    Vec4 border{0};          // left, bottom, right, top, in pixels
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of size
    float pixelsPerUnit = 100;
    /// When the middle of its nine slices is of one opaque colour, and so are the texels around it that filtering
    /// mixes in, that colour packed as RGBA bytes (red in the low byte); 0 otherwise. Stretched, the middle then
    /// samples as that colour everywhere, and may be drawn in it alone.
    uint32_t plainMiddle = 0;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
