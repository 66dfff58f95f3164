#include "engine/text/glyph_pages.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 2;  // keeps smooth sampling from picking up a neighbour

/// Shelves of glyphs filled left to right, a new shelf below when a row is full. Only the coverage is kept,
/// here and on the graphics card alike: one byte a pixel, which the texture hands the shaders as white.
struct Page {
    std::vector<uint8_t> alpha = std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize, 0);
    std::shared_ptr<Texture> texture;
    int shelfY = 0, shelfHeight = 0, x = 0;
    int dirtyTop = 0, dirtyBottom = kPageSize;  // rows drawn into since the last upload
    bool Dirty() const { return dirtyBottom > dirtyTop; }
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
    page->dirtyTop = std::min(page->dirtyTop, outY);
    // The padding below a glyph on the last shelf may lie past the page's edge: it holds nothing.
    page->dirtyBottom = std::min(kPageSize, std::max(page->dirtyBottom, outY + h));
    return *page;
}

}  // namespace

GlyphPages::Spot GlyphPages::Add(const uint8_t* alpha, int width, int height) {
    const int w = std::min(width, kPageSize - kPadding), h = std::min(height, kPageSize - kPadding);
    int px = 0, py = 0;
    Page& page = Place(w, h, px, py);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            page.alpha[static_cast<size_t>(py + y) * kPageSize + px + x] = alpha[static_cast<size_t>(y) * width + x];
    if (!page.texture) page.texture = Texture::CreateCoverage(kPageSize, kPageSize);
    const float size = kPageSize;
    return {page.texture, {px / size, 1 - (py + h) / size, (px + w) / size, 1 - py / size}, w, h};
}

void GlyphPages::Upload() {
    // Only the rows drawn into travel: new glyphs fill a shelf at a time.
    for (Page& page : Pages()) {
        if (!page.Dirty()) continue;
        const int rows = page.dirtyBottom - page.dirtyTop;
        page.texture->UpdateCoverageBand(page.alpha.data() + static_cast<size_t>(page.dirtyTop) * kPageSize,
                                         page.dirtyTop, rows);
        page.dirtyTop = kPageSize;
        page.dirtyBottom = 0;
    }
}

void GlyphPages::Clear() {
    Pages().clear();
}

}  // namespace engine
