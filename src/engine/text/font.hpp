#pragma once
// A font family, opened straight from its .woff files. Big families (Japanese, Chinese) come split
// into many subset files; "Fonts/<Family>/ranges.json" says which characters each holds, and a file
// is opened only when a text first needs one of its characters. Glyphs are drawn on demand into
// shared atlas pages, per size, outline and blur, in white: the vertex colour tints them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

/// A glyph as drawn at one pixel size. Offsets and sizes are pixels; `top` is above the baseline.
struct Glyph {
    float advance = 0;
    int left = 0, top = 0, width = 0, height = 0;
    Vec4 uv{0};  // u0, v0 (bottom), u1, v1 (top) on `page`
    std::shared_ptr<Texture> page;
};

class Font {
public:
    /// The family named after its folder; null (logged once) when it is not shipped.
    static Font* Family(const std::string& name);
    ~Font();

    const std::string& Name() const { return name_; }
    /// Whether one of the family's files holds the character (without opening it).
    bool Has(char32_t c) const;
    /// The glyph at `pixels` tall, with an outline (pixels) or a blur (pixels) when asked; never null.
    const Glyph& Get(char32_t c, int pixels, int outline = 0, int blur = 0);
    float Advance(char32_t c, int pixels);
    /// Baseline to the top of the tallest letters, and to the bottom of the lowest (negative), in pixels.
    float Ascender(int pixels);
    float Descender(int pixels);
    /// Baseline to baseline, in pixels.
    float LineHeight(int pixels);

    /// Glyphs drawn since the start, over every family: a screen that draws none while it plays had its
    /// letters ready.
    static uint64_t GlyphsDrawn();
    /// Sends glyphs drawn since the last call to the graphics card.
    static void UploadPages();
    /// Forgets every glyph and page (the GL context is going away).
    static void ReleaseAll();
    /// The pages that glyphs have been drawn into so far, over every family.
    static size_t GlyphPageCount();
    /// Forgets every glyph drawn so far and lets go of the pages, keeping the families open: glyphs are drawn
    /// again as texts next need them. Whatever still points into the old pages must be built again.
    static void ForgetGlyphs();

    struct Impl;

private:
    explicit Font(std::string name);
    std::string name_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
