#include "engine/text/glyph_pages.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 2;  // keeps smooth sampling from picking up a neighbour

/// Shelves of glyphs filled left to right, a new shelf below when a row is full. Only the coverage is kept,
/// on the graphics card: one byte a pixel, which the texture hands the shaders as white. Glyphs added since the
/// last upload wait here with their own pixels; the page keeps no copy of its own.
struct Page {
    struct Waiting {
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<uint8_t> alpha;
    };
    std::shared_ptr<Texture> texture;
    int shelfY = 0, shelfHeight = 0, x = 0;
    std::vector<Waiting> waiting;
};

std::vector<Page>& Pages() {
    static std::vector<Page> pages;
    return pages;
}

/// Finds room for a w x h bitmap; returns the page and the top-left corner.
Page& Place(int w, int h, int& outX, int& outY) {
    std::vector<Page>& pages = Pages();
    w += kPadding;
    h += kPadding;
    if (pages.empty()) pages.emplace_back();
    Page* page = &pages.back();
    if (page->x + w > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfHeight = 0;
        page->x = 0;
    }
    if (page->shelfY + h > kPageSize) {
        pages.emplace_back();
        page = &pages.back();
    }
    outX = page->x + 1;
    outY = page->shelfY + 1;
    page->x += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return *page;
}

}  // namespace

GlyphPages::Spot GlyphPages::Add(const uint8_t* alpha, int width, int height) {
    const int w = std::min(width, kPageSize - kPadding), h = std::min(height, kPageSize - kPadding);
    int px = 0, py = 0;
    Page& page = Place(w, h, px, py);
    Page::Waiting& glyph = page.waiting.emplace_back(Page::Waiting{px, py, w, h, {}});
    glyph.alpha.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(alpha + static_cast<size_t>(y) * width, w, glyph.alpha.data() + static_cast<size_t>(y) * w);
    if (!page.texture) page.texture = Texture::CreateCoverage(kPageSize, kPageSize);
    const float size = kPageSize;
    return {page.texture, {px / size, 1 - (py + h) / size, (px + w) / size, 1 - py / size}, w, h};
}

void GlyphPages::Upload() {
    for (Page& page : Pages()) {
        for (const Page::Waiting& glyph : page.waiting)
            page.texture->UpdateCoverage(glyph.alpha.data(), glyph.x, glyph.y, glyph.w, glyph.h);
        page.waiting = {};
    }
}

size_t GlyphPages::Count() {
    return Pages().size();
}

void GlyphPages::Clear() {
    Pages().clear();
}

}  // namespace engine
