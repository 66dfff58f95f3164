/*
 * Draws characters into shared glyph pages with FreeType and caches the results in each font.
 * Family reads a font's ranges.json, which maps font files to the characters they cover; a font
 * file is loaded only when a character or a metric first needs it. Get finds the face, sets its
 * size, renders coverage with an optional outline or halo, hands it to GlyphPages and caches the
 * Glyph. The families, the missing names and the glyph pages are shared by the whole program, and
 * ReleaseAll drops them together.
 */
#include "engine/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/text/glyph_pages.hpp"

namespace engine {

namespace {

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("FreeType did not start; text will not draw");
        return lib;
    }();
    return library;
}

// Reads lists such as "U+0020-007E, U+00A0", giving the pairs 0x20 to 0x7E and 0xA0 to 0xA0, both
// ends included. Parts without a leading U are skipped, while a part with no hex digit after its
// prefix makes stoul throw, which Family catches.
std::vector<std::pair<char32_t, char32_t>> ParseRanges(const std::string& text) {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(at, end - at);
        at = end + 1;
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        if (part.size() < 3 || (part[0] != 'U' && part[0] != 'u')) continue;
        part = part.substr(2);
        const size_t dash = part.find('-');
        const auto lo = static_cast<char32_t>(std::stoul(part.substr(0, dash), nullptr, 16));
        const auto hi =
            dash == std::string::npos ? lo : static_cast<char32_t>(std::stoul(part.substr(dash + 1), nullptr, 16));
        ranges.emplace_back(lo, hi);
    }
    return ranges;
}

/// Spreads coverage into a soft halo, for drop shadows: a box blur, twice.
void Blur(std::vector<uint8_t>& alpha, int w, int h, int radius) {
    // Each pass averages along rows, then columns, repeating the edge pixel past the border. With
    // radius 1, a lone row 0 0 255 0 0 becomes 0 85 85 85 0 and then 28 56 85 56 28, so the halo
    // reaches twice the radius.
    std::vector<uint8_t> tmp(alpha.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += alpha[y * w + std::clamp(x + k, 0, w - 1)];
                tmp[y * w + x] = static_cast<uint8_t>(sum / (2 * radius + 1));
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += tmp[std::clamp(y + k, 0, h - 1) * w + x];
                alpha[y * w + x] = static_cast<uint8_t>(sum / (2 * radius + 1));
            }
    }
}

/// A glyph's coverage, `left` and `top` from the pen position (top above the baseline).
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

/// The glyph filled, or only its border widened by `stroke` pixels each way.
Coverage Render(FT_GlyphSlot slot, int stroke) {
    Coverage c;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return c;
    if (stroke > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Library(), &stroker);
        // FreeType measures in 1/64 pixel here, so the radius is scaled by 64.
        FT_Stroker_Set(stroker, stroke * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, 1);
        FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        c.left = bitmap->left;
        c.top = bitmap->top;
        c.width = static_cast<int>(bitmap->bitmap.width);
        c.height = static_cast<int>(bitmap->bitmap.rows);
        c.alpha.resize(static_cast<size_t>(c.width) * c.height);
        // Bitmap rows are `pitch` bytes apart, which can exceed the width, so they are copied row
        // by row into a packed array.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                c.alpha[static_cast<size_t>(y) * c.width + x] = bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
    }
    FT_Done_Glyph(glyph);
    return c;
}

/// The larger coverage of the two at every pixel, over the box that holds both.
Coverage Union(const Coverage& a, const Coverage& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    Coverage u;
    u.left = std::min(a.left, b.left);
    // Tops count upwards, so the higher edge is the maximum and a bottom is top minus height. Tops
    // 10 and 12 with heights 10 and 14 give top 12 and height 14, and the first box starts at row
    // 2.
    u.top = std::max(a.top, b.top);
    u.width = std::max(a.left + a.width, b.left + b.width) - u.left;
    u.height = u.top - std::min(a.top - a.height, b.top - b.height);
    u.alpha.assign(static_cast<size_t>(u.width) * u.height, 0);
    // A box with no alpha still widens the result but adds no ink; Get uses this for padding.
    for (const Coverage* c : {&a, &b})
        for (int y = 0; y < c->height && !c->alpha.empty(); ++y)
            for (int x = 0; x < c->width; ++x) {
                uint8_t& to = u.alpha[static_cast<size_t>(u.top - c->top + y) * u.width + (c->left - u.left + x)];
                to = std::max(to, c->alpha[static_cast<size_t>(y) * c->width + x]);
            }
    return u;
}

}  // namespace

struct Font::Impl {
    struct File {
        std::string path;
        std::vector<std::pair<char32_t, char32_t>> ranges;
        std::vector<uint8_t> bytes;  // FreeType reads from these for as long as the face lives
        FT_Face face = nullptr;
        bool tried = false;
    };
    std::vector<File> files;
    std::unordered_map<uint64_t, Glyph> glyphs;

    int FileFor(char32_t c) const {
        for (size_t i = 0; i < files.size(); ++i)
            for (const auto& [lo, hi] : files[i].ranges)
                if (c >= lo && c <= hi) return static_cast<int>(i);
        return -1;
    }

    FT_Face Open(int index) {
        if (index < 0) return nullptr;
        File& f = files[index];
        // Each file is tried once, so a bad one is logged once and then keeps returning null.
        if (f.tried) return f.face;
        f.tried = true;
        const auto bytes = Assets::Bytes(f.path);
        if (!bytes || !Library()) {
            Log::Error(fmt::format("font file {} is missing", f.path));
            return nullptr;
        }
        f.bytes = *bytes;
        if (FT_New_Memory_Face(Library(), f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &f.face) != 0) {
            Log::Error(fmt::format("font file {} is damaged", f.path));
            f.face = nullptr;
        }
        return f.face;
    }

    /// The face for a character, or the first file's face (its empty box) when none holds it.
    FT_Face FaceFor(char32_t c) {
        const int index = FileFor(c);
        if (FT_Face face = Open(index)) return face;
        return Open(files.empty() ? -1 : 0);
    }

    // The size belongs to the shared face, so it must be set again before each glyph load or
    // metrics read.
    FT_Face Sized(FT_Face face, int pixels) {
        if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, pixels)));
        return face;
    }
};

namespace {
std::map<std::string, std::unique_ptr<Font>>& Families() {
    static std::map<std::string, std::unique_ptr<Font>> families;
    return families;
}
std::set<std::string>& MissingFamilies() {
    static std::set<std::string> missing;
    return missing;
}
}  // namespace

Font::Font(std::string name) : name_(std::move(name)), impl_(std::make_unique<Impl>()) {}

Font::~Font() {
    // Runs before the members are destroyed, so `bytes` is still there when FreeType closes the
    // face.
    for (auto& f : impl_->files)
        if (f.face) FT_Done_Face(f.face);
}

Font* Font::Family(const std::string& name) {
    if (auto it = Families().find(name); it != Families().end()) return it->second.get();
    if (MissingFamilies().contains(name)) return nullptr;
    const std::string folder = "Fonts/" + name + "/";
    const auto text = Assets::Text(folder + "ranges.json");
    std::unique_ptr<Font> font(new Font(name));
    try {
        if (text) {
            // ordered_json keeps the files as written, which matters because FileFor takes the
            // first match and FaceFor falls back on the first file.
            const auto json = nlohmann::ordered_json::parse(*text);
            for (const auto& [file, ranges] : json.items())
                font->impl_->files.push_back({folder + file, ParseRanges(ranges.get<std::string>())});
        }
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}ranges.json is damaged: {}", folder, e.what()));
        // Drops files read before the error, so a half-read family counts as missing.
        font->impl_->files.clear();
    }
    if (font->impl_->files.empty()) {
        // Remembered so that later calls return null without reading or logging again, until
        // ReleaseAll.
        MissingFamilies().insert(name);
        Log::Error(fmt::format("no font family {}", name));
        return nullptr;
    }
    return Families().emplace(name, std::move(font)).first->second.get();
}

bool Font::Has(char32_t c) const {
    // A file's ranges say which characters it was cut for, not that it draws each: a Chinese slice
    // lists the Japanese forms of some characters it has no glyph for, so the face itself is asked.
    const int index = impl_->FileFor(c);
    if (index < 0) return false;
    // Uses Open and not FaceFor, whose fallback to the first file would answer for the wrong face.
    FT_Face face = impl_->Open(index);
    return face && FT_Get_Char_Index(face, c) != 0;
}

namespace {
uint64_t fontGlyphsDrawn = 0;
}  // namespace

uint64_t Font::GlyphsDrawn() {
    return fontGlyphsDrawn;
}

const Glyph& Font::Get(char32_t c, int pixels, int outline, int blur) {
    pixels = std::clamp(pixels, 1, 512);
    outline = std::clamp(outline, 0, 64);
    blur = std::clamp(blur, 0, 32);
    const uint64_t key = static_cast<uint64_t>(c) | static_cast<uint64_t>(pixels) << 21 |
                         static_cast<uint64_t>(outline) << 30 | static_cast<uint64_t>(blur) << 37;
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
    // Inserted before drawing, so a character that fails is cached as a default Glyph and not
    // tried again. References into an unordered_map survive later insertions, so the result holds
    // until ForgetGlyphs or ReleaseAll.
    Glyph& g = impl_->glyphs[key];
    ++fontGlyphsDrawn;
    FT_Face face = impl_->Sized(impl_->FaceFor(c), pixels);
    if (!face || FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return g;
    g.advance = static_cast<float>(face->glyph->advance.x) / 64.f;
    Coverage cover = Render(face->glyph, 0);
    // Render with a stroke yields only the border, so it is joined with the fill. A halo starts
    // from a glyph widened by at least the blur radius.
    if (outline > 0 || blur > 0) cover = Union(cover, Render(face->glyph, std::max(outline, blur)));
    if (cover.width <= 0 || cover.height <= 0) return g;
    if (blur > 0) {
        // Blur spreads by twice its radius, so the empty box adds that much on every side: blur 3
        // moves left and top by 6 and adds 12 to width and height.
        cover = Union(
            cover,
            Coverage{cover.left - 2 * blur, cover.top + 2 * blur, cover.width + 4 * blur, cover.height + 4 * blur, {}});
        Blur(cover.alpha, cover.width, cover.height, blur);
    }
    const GlyphPages::Spot spot = GlyphPages::Add(cover.alpha.data(), cover.width, cover.height);
    g.page = spot.page;
    g.uv = spot.uv;
    g.left = cover.left;
    g.top = cover.top;
    g.width = spot.width;
    g.height = spot.height;
    return g;
}

float Font::Advance(char32_t c, int pixels) {
    return Get(c, pixels).advance;
}

// The face for 'A' supplies the metrics for the whole family, here and in the two methods below;
// with no face, a share of the pixel size stands in.
float Font::Ascender(int pixels) {
    FT_Face face = impl_->Sized(impl_->FaceFor('A'), pixels);
    return face ? static_cast<float>(face->size->metrics.ascender) / 64.f : pixels * 0.8f;
}

float Font::Descender(int pixels) {
    FT_Face face = impl_->Sized(impl_->FaceFor('A'), pixels);
    return face ? static_cast<float>(face->size->metrics.descender) / 64.f : pixels * -0.2f;
}

float Font::LineHeight(int pixels) {
    FT_Face face = impl_->Sized(impl_->FaceFor('A'), pixels);
    return face ? static_cast<float>(face->size->metrics.height) / 64.f : pixels * 1.2f;
}

void Font::UploadPages() {
    GlyphPages::Upload();
}

size_t Font::GlyphPageCount() {
    return GlyphPages::Count();
}

void Font::ForgetGlyphs() {
    for (auto& [name, font] : Families()) font->impl_->glyphs.clear();
    // Cleared along with the caches, since a cached Glyph refers to a place in these pages.
    GlyphPages::Clear();
}

void Font::ReleaseAll() {
    // Deletes the fonts, so pointers from Family and references from Get end here.
    Families().clear();
    MissingFamilies().clear();
    GlyphPages::Clear();
}

}  // namespace engine
