#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/batch.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// Sprite pixels per interface unit at a sprite's default density.
constexpr float SPRITE_PIXELS_PER_UNIT = 100;
// A tiled image past this many tiles is drawn stretched instead: the rectangle is far too big for its tiles.
constexpr int MAX_TILES = 4096;
// How many times its own size a middle of one colour must be stretched to be drawn in its tint alone: well past where
// the look-up would reach into smaller copies of the picture, at any scale the interface is shown at.
constexpr float PLAIN_MIDDLE_STRETCH = 4;

UiVertex ImageVertex(Vec2 position, Vec2 uv, Color color) {
    return {position, uv, color};
}

}  // namespace

void UiImage::SetSprite(SpriteRef s) {
    sprite = std::move(s);
    SetDirty();
}

void UiImage::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
    SetDirty();
}

Vec2 UiImage::NativeSize() const {
    if (!ShownSprite()) return {0, 0};
    const float ppu = ShownSprite()->pixelsPerUnit > 0 ? ShownSprite()->pixelsPerUnit : SPRITE_PIXELS_PER_UNIT;
    return ShownSprite()->size * (SPRITE_PIXELS_PER_UNIT / ppu);
}

void UiImage::SetNativeSize() {
    if (!ShownSprite()) return;
    Rect().SetSize(NativeSize());
    SetDirty();
}

float UiImage::PreferredSize(int axis) const {
    return ShownSprite() ? NativeSize()[axis] : -1;
}

Vec4 UiImage::Uv() const {
    return ShownSprite() ? ShownSprite()->uv : Vec4{0, 0, 1, 1};
}

Vec4 UiImage::BorderUnits() const {
    if (!ShownSprite() || ShownSprite()->size.x <= 0 || ShownSprite()->size.y <= 0) return Vec4{0};
    const Vec2 native = NativeSize();
    const float perPixel = native.x / ShownSprite()->size.x / std::max(pixelsPerUnitMultiplier, 1e-3f);
    return ShownSprite()->border * perPixel;
}

engine::Rect UiImage::DrawnRect() const {
    engine::Rect r = Rect().LocalRect();
    const Vec2 native = NativeSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteAspect = native.x / native.y;
    const Vec2 pivot = Rect().pivot;
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void UiImage::Populate(UiMesh& mesh) {
    mesh.Clear();
    mesh.texture = ShownSprite() ? ShownSprite()->texture : nullptr;
    const bool hasBorder = BorderUnits() != Vec4{0};
    switch (type) {
        case Type::Simple:
            PopulateSimple(mesh, DrawnRect());
            break;
        case Type::Sliced:
            if (hasBorder)
                PopulateSliced(mesh, Rect().LocalRect());
            else
                PopulateSimple(mesh, Rect().LocalRect());
            break;
        case Type::Tiled:
            PopulateTiled(mesh, Rect().LocalRect());
            break;
        case Type::Filled:
            PopulateFilled(mesh, DrawnRect());
            break;
    }
}

void UiImage::PopulateSimple(UiMesh& mesh, const engine::Rect& r) {
    const Vec4 uv = Uv();
    mesh.AddQuad(ImageVertex({r.x, r.y}, {uv.x, uv.y}, color), ImageVertex({r.x, r.y + r.height}, {uv.x, uv.w}, color),
                 ImageVertex({r.x + r.width, r.y + r.height}, {uv.z, uv.w}, color),
                 ImageVertex({r.x + r.width, r.y}, {uv.z, uv.y}, color));
}

void UiImage::PopulateSliced(UiMesh& mesh, const engine::Rect& r) {
    Vec4 border = BorderUnits();
    // A rectangle smaller than its corners squeezes them in proportion rather than overlapping them.
    if (border.x + border.z > r.width && border.x + border.z > 0) {
        const float k = r.width / (border.x + border.z);
        border.x *= k;
        border.z *= k;
    }
    if (border.y + border.w > r.height && border.y + border.w > 0) {
        const float k = r.height / (border.y + border.w);
        border.y *= k;
        border.w *= k;
    }
    const Vec4 uv = Uv();
    const Vec4 uvBorder =
        ShownSprite()->border * Vec4{(uv.z - uv.x) / ShownSprite()->size.x, (uv.w - uv.y) / ShownSprite()->size.y,
                                     (uv.z - uv.x) / ShownSprite()->size.x, (uv.w - uv.y) / ShownSprite()->size.y};
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    auto quad = [&](int i, int j, Color c) {
        if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) return;
        mesh.AddQuad(ImageVertex({xs[i], ys[j]}, {us[i], vs[j]}, c),
                     ImageVertex({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, c),
                     ImageVertex({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, c),
                     ImageVertex({xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, c));
    };
    // A middle of one colour stretched well past its texels samples as that colour everywhere: drawn in its tint
    // times that colour, each pixel comes out the same without a look-up in the picture. It comes last, in a run of
    // its own: the frame's quads do not overlap it.
    const SpriteRef& s = ShownSprite();
    const float unitsPerTexel =
        s->size.x > 0 ? NativeSize().x / s->size.x / std::max(pixelsPerUnitMultiplier, 1e-3f) : 0;
    const Vec2 middleTexels{s->size.x - s->border.x - s->border.z, s->size.y - s->border.y - s->border.w};
    const bool plain = s->plainMiddle != 0 && unitsPerTexel > 0 &&
                       xs[2] - xs[1] >= PLAIN_MIDDLE_STRETCH * middleTexels.x * unitsPerTexel &&
                       ys[2] - ys[1] >= PLAIN_MIDDLE_STRETCH * middleTexels.y * unitsPerTexel;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (i != 1 || j != 1 || (fillCenter && !plain)) quad(i, j, color);
    if (!fillCenter || !plain) return;
    // The tint in bytes, as it is sent, times the texel, rounded as the look-up would be.
    const uint32_t tint = PackColor(color);
    auto times = [&](int shift) {
        const uint32_t a = (tint >> shift) & 0xff, b = (s->plainMiddle >> shift) & 0xff;
        return static_cast<float>((a * b + 127) / 255) / 255.f;
    };
    if (!mesh.indices.empty()) mesh.parts.push_back({mesh.texture, 0, static_cast<uint32_t>(mesh.indices.size())});
    const auto middleAt = static_cast<uint32_t>(mesh.indices.size());
    quad(1, 1, {times(0), times(8), times(16), color.a});
    if (mesh.indices.size() > middleAt)
        mesh.parts.push_back({nullptr, middleAt, static_cast<uint32_t>(mesh.indices.size()) - middleAt});
    else
        mesh.parts.clear();  // no middle after all: one texture for all
}

void UiImage::TileRegion(UiMesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec2 tile) {
    constexpr float EDGE = 1e-4f;  // a sliver this thin is rounding, not a tile
    for (float y = lo.y; y < hi.y - EDGE; y += tile.y) {
        const float h = std::min(tile.y, hi.y - y);
        for (float x = lo.x; x < hi.x - EDGE; x += tile.x) {
            const float w = std::min(tile.x, hi.x - x);
            const Vec2 uvMax = uvLo + (uvHi - uvLo) * Vec2{w / tile.x, h / tile.y};
            mesh.AddQuad(ImageVertex({x, y}, uvLo, color), ImageVertex({x, y + h}, {uvLo.x, uvMax.y}, color),
                         ImageVertex({x + w, y + h}, uvMax, color), ImageVertex({x + w, y}, {uvMax.x, uvLo.y}, color));
        }
    }
}

void UiImage::PopulateTiled(UiMesh& mesh, const engine::Rect& r) {
    const Vec2 whole = NativeSize() / std::max(pixelsPerUnitMultiplier, 1e-3f);
    const Vec4 border = BorderUnits();
    // The middle of the sprite is what repeats; its border frames the rectangle as in nine-slicing.
    const Vec2 tile = whole - Vec2{border.x + border.z, border.y + border.w};
    const Vec2 inner = r.Size() - Vec2{border.x + border.z, border.y + border.w};
    if (tile.x <= 0 || tile.y <= 0 || inner.x < 0 || inner.y < 0 ||
        (std::max(inner.x, tile.x) / tile.x) * (std::max(inner.y, tile.y) / tile.y) > MAX_TILES) {
        if (border != Vec4{0})
            PopulateSliced(mesh, r);
        else
            PopulateSimple(mesh, r);
        return;
    }
    const Vec4 uv = Uv();
    const Vec2 spritePixels = ShownSprite()->size;
    const Vec4 uvBorder = ShownSprite()->border * Vec4{(uv.z - uv.x) / spritePixels.x, (uv.w - uv.y) / spritePixels.y,
                                                       (uv.z - uv.x) / spritePixels.x, (uv.w - uv.y) / spritePixels.y};
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Vec2 lo{xs[i], ys[j]}, hi{xs[i + 1], ys[j + 1]};
            if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) continue;
            // Corners are drawn once; edges repeat along their length; the middle repeats both ways.
            const Vec2 step{i == 1 ? tile.x : hi.x - lo.x, j == 1 ? tile.y : hi.y - lo.y};
            TileRegion(mesh, lo, hi, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, step);
        }
    }
}

}  // namespace engine
