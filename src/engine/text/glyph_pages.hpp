#pragma once
// Engine-private: the pages that glyphs are drawn into, shared by every font and size so that a
// screen of text is a few textures. White pixels; the alpha is the glyph's coverage.
#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class GlyphPages {
public:
    struct Spot {
        std::shared_ptr<Texture> page;
        Vec4 uv;                    // u0, v0 (bottom), u1, v1 (top)
        int width = 0, height = 0;  // what was kept: a bitmap larger than a page is cut to fit
    };
    /// Copies a w x h coverage bitmap (top row first) onto a page with room for it.
    static Spot Add(const uint8_t* alpha, int w, int h);
    /// Sends what was added since the last call to the graphics card.
    static void Upload();
    static size_t Count();
    static void Clear();
};

}  // namespace engine
