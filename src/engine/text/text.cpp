/*
 * Keeps a text's parsed characters, layout and mesh in step with its public fields, which can be
 * changed without calling a setter. A signature of the inputs is stored with the layout and
 * another with the last mesh. Layout() lays out again when the first no longer matches, and
 * LateUpdate marks the graphic dirty when the second does not. Populate then turns the layout into
 * textured quads, and the caret and link queries read the same layout.
 */
#include "engine/text/text.hpp"

#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
std::unordered_map<std::string, SpriteRef>& SpriteTable() {
    static std::unordered_map<std::string, SpriteRef> table;
    return table;
}
/// Texts on world canvases are drawn with about this many pixels to their height.
constexpr float kWorldTextPixels = 48;
}  // namespace

void Text::RegisterSprite(const std::string& name, SpriteRef sprite) {
    SpriteTable()[name] = std::move(sprite);
}

// Registered pictures win over atlas sprites of the same name.
SpriteRef Text::FindSprite(const std::string& name) {
    if (auto it = SpriteTable().find(name); it != SpriteTable().end()) return it->second;
    return Sprites::Named(name);
}

void Text::SetText(std::string value) {
    // Counters and clocks set their words every frame; the same words need no new mesh.
    if (value == text) return;
    text = std::move(value);
    SetDirty();
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = Host().GetInParent<Canvas>();
    if (canvas && canvas->mode != Canvas::Mode::World) {
        // Dividing by the canvas's own scale leaves the scale between canvas and text, which
        // ScaleFactor does not cover. A zero scale on either side would give 0, infinity or NaN,
        // and counts as 1 instead.
        const float lossy = std::abs(Xform().LossyScale().y / canvas->Host().transform.LossyScale().y);
        return canvas->ScaleFactor() * (std::isfinite(lossy) && lossy > 0 ? lossy : 1);
    }
    // Font size 36 gives 48 / 36, about 1.33 pixels a unit. Sizes below 1 count as 1, and sizes
    // above 48 stay at 1 pixel a unit.
    return std::max(1.f, kWorldTextPixels / std::max(1.f, fontSize));
}

// A field that affects the layout or the mesh must be listed here, or changing it goes unnoticed;
// the array length in the header has to grow with it. Pixels per unit and the rectangle are
// included so that scaling or resizing also triggers a new layout. Comparing bits lets a NaN equal
// itself, where a float comparison would report a change every frame.
std::array<uint32_t, 31> Text::SignatureValues() const {
    const engine::Rect r = Host().Get<RectTransform>() ? Host().Get<RectTransform>()->LocalRect() : engine::Rect{};
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    auto whole = [](auto v) { return static_cast<uint32_t>(v); };
    return {bits(fontSize),
            whole(alignment),
            whole(wrap),
            bits(lineSpacing),
            whole(autoSize),
            bits(minSize),
            bits(maxSize),
            whole(overflow),
            whole(rich),
            bits(PixelsPerUnit()),
            bits(r.x),
            bits(r.y),
            bits(r.width),
            bits(r.height),
            bits(outlineWidth),
            bits(outlineColor.r),
            bits(outlineColor.g),
            bits(outlineColor.b),
            bits(outlineColor.a),
            whole(shadow),
            bits(color.r),
            bits(color.g),
            bits(color.b),
            bits(color.a),
            bits(shadowSoftness),
            bits(shadowOffset.x),
            bits(shadowOffset.y),
            bits(shadowColor.r),
            bits(shadowColor.g),
            bits(shadowColor.b),
            bits(shadowColor.a)};
}

TextSettings Text::Settings() const {
    return {font, fontSize, alignment, wrap, lineSpacing, autoSize, minSize, maxSize, overflow};
}

void Text::ForceMeshUpdate() {
    const engine::Rect r = Host().GetOrAdd<RectTransform>().LocalRect();
    // With auto size on, plain <size=N> tags are measured against maxSize, the same size handed to
    // the layout below: with maxSize 72, <size=36> becomes a factor of 0.5.
    parsed_ = ParseRichText(text, color, autoSize ? maxSize : fontSize, rich);
    TextSettings s = Settings();
    if (autoSize) s.fontSize = maxSize;
    layout_ = LayOutText(parsed_, s, r, PixelsPerUnit());
    laidOut_ = MakeSignature();
}

// The reference shows the current layout until a later call lays out again and overwrites it.
const TextLayout& Text::Layout() {
    if (!Matches(laidOut_)) ForceMeshUpdate();
    return layout_;
}

void Text::LateUpdate() {
    // Plain field changes still show: compare what the text was last drawn from.
    if (!Matches(drawn_)) SetDirty();
}

TextCaret Text::CaretAt(size_t index) {
    const TextLayout& l = Layout();
    if (l.carets.empty()) return {};
    return l.carets[std::min(index, l.carets.size() - 1)];
}

size_t Text::CaretIndexAt(Vec2 local) {
    const TextLayout& l = Layout();
    if (l.carets.empty()) return 0;
    // The line whose band holds the point (the nearest one above or below), then the nearest cursor on it.
    int line = l.carets.back().line;
    for (const TextCaret& c : l.carets)
        if (local.y >= c.baseline.y + c.ascent - c.height) {
            // Y grows upwards, so this tests the line's bottom edge. With baseline -30, ascent 30
            // and height 40 the edge is at -40: a point at -35 takes this line, one at -45 goes on
            // to the next. A point below them all keeps the last line, set above.
            line = c.line;
            break;
        }
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < l.carets.size(); ++i) {
        if (l.carets[i].line != line) continue;
        const float d = std::abs(l.carets[i].baseline.x - local.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::string Text::LinkAt(Vec2 local) {
    const TextLayout& l = Layout();
    for (const PlacedChar& c : l.chars) {
        if (c.link < 0 || static_cast<size_t>(c.link) >= parsed_.links.size()) continue;
        // The whole advance of the line's height counts, so thin letters are easy to hit.
        const float h = FontSizeUsed();
        // The band runs from 0.3 of the text's font size below the baseline to 0.9 above: at size
        // 40, from -12 to +36.
        const engine::Rect hit{c.pen.x, c.pen.y - h * 0.3f, std::max(c.box.width, c.box.x + c.box.width - c.pen.x),
                               h * 1.2f};
        if (hit.Contains(local)) return parsed_.links[c.link];
    }
    return "";
}

// Works on its own parse and settings, so the stored layout is left alone. The size comes from
// fontSize even when auto size is on.
Vec2 Text::PreferredSize() {
    const RichText parsed = ParseRichText(text, color, fontSize, rich);
    TextSettings s = Settings();
    s.wrap = false;
    s.autoSize = false;
    s.overflow = TextOverflow::Overflow;
    return LayOutText(parsed, s, {0, 0, 1e6f, 1e6f}, PixelsPerUnit()).size;
}

void Text::Populate(UiMesh& mesh) {
    const TextLayout& l = Layout();
    // Must follow Layout(), which brings laidOut_ up to date.
    drawn_ = laidOut_;
    const float ppu = PixelsPerUnit();
    // A thin outline still gets one pixel: 0.2 units at 1 pixel a unit rounds to 0 and is raised
    // to 1.
    const int outlinePx = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))) : 0;
    const int blurPx = shadow ? std::max(1, static_cast<int>(std::lround(shadowSoftness * ppu))) : 0;
    auto addQuad = [&](const std::shared_ptr<Texture>& texture, engine::Rect box, Vec4 uv, Color c) {
        // Neighbouring quads with the same texture share a part. A new part starts at the current
        // index count, so it has to be pushed before the quad is added.
        if (mesh.parts.empty() || mesh.parts.back().texture != texture)
            mesh.parts.push_back({texture, static_cast<uint32_t>(mesh.indices.size()), 0});
        mesh.AddQuad({{box.x, box.y}, {uv.x, uv.y}, c}, {{box.x, box.y + box.height}, {uv.x, uv.w}, c},
                     {{box.x + box.width, box.y + box.height}, {uv.z, uv.w}, c},
                     {{box.x + box.width, box.y}, {uv.z, uv.y}, c});
        mesh.parts.back().indexCount += 6;
    };
    auto glyphQuad = [&](const PlacedChar& c, int outline, int blur, Vec2 shift, Color tint) {
        if (!c.font) return;
        const Glyph& g = c.font->Get(c.code, c.pixels, outline, blur);
        if (!g.page || g.width == 0) return;
        // Glyph measures are pixels and are divided back into local units. With ppu 2, top 30 and
        // height 40, the box's lower edge lies 5 units below the pen.
        const engine::Rect box{c.pen.x + g.left / ppu + shift.x, c.pen.y + (g.top - g.height) / ppu + shift.y,
                               g.width / ppu, g.height / ppu};
        addQuad(g.page, box, g.uv, tint);
    };
    // Back to front: the soft shadow, the outline, then the letters and pictures.
    if (shadow)
        for (const PlacedChar& c : l.chars)
            if (c.sprite < 0)
                glyphQuad(c, outlinePx, blurPx, shadowOffset, shadowColor.WithAlpha(shadowColor.a * c.color.a));
    // Outline and shadow alpha are multiplied by the letter's own, so they fade together with it.
    if (outlinePx > 0)
        for (const PlacedChar& c : l.chars)
            if (c.sprite < 0) glyphQuad(c, outlinePx, 0, {0, 0}, outlineColor.WithAlpha(outlineColor.a * c.color.a));
    for (const PlacedChar& c : l.chars) {
        if (c.sprite >= 0) {
            const SpriteRef sprite = static_cast<size_t>(c.sprite) < parsed_.sprites.size()
                                         ? FindSprite(parsed_.sprites[c.sprite])
                                         : nullptr;
            if (sprite && sprite->texture) {
                // Keep the picture's shape inside the square the layout left for it.
                engine::Rect box = c.box;
                const float aspect = sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1;
                if (aspect > 1) {
                    // Shifts before shrinking, since the shift needs the full height. A 64 x 32
                    // picture in a 40 x 40 box has aspect 2: it moves up 10 and becomes 20 high.
                    box.y += box.height * (1 - 1 / aspect) / 2;
                    box.height /= aspect;
                } else {
                    box.x += box.width * (1 - aspect) / 2;
                    box.width *= aspect;
                }
                addQuad(sprite->texture, box, sprite->uv, Color{1, 1, 1, c.color.a});
            }
            continue;
        }
        glyphQuad(c, 0, 0, {0, 0}, c.color);
    }
    // Comes last, because the Get calls above may have drawn new glyphs that the graphics card
    // does not have yet.
    Font::UploadPages();
}

}  // namespace engine
