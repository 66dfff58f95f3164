#include "engine/ui/ui_image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// Sprite pixels per interface unit at a sprite's default density.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100;
// A tiled image past this many tiles is drawn stretched instead: the rectangle is far too big for its tiles.
constexpr int MAX_TILES = 4096;

UiVertex Vertex(Vec2 position, Vec2 uv, Color color) {
    return {position, uv, color};
}

/// A point on the edge of the square -1..1 in the direction of `degrees`.
Vec2 SquareEdge(float degrees) {
    const float a = glm::radians(degrees);
    const Vec2 d{std::cos(a), std::sin(a)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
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
    if (!sprite) return {0, 0};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : REFERENCE_PIXELS_PER_UNIT;
    return sprite->size * (REFERENCE_PIXELS_PER_UNIT / ppu);
}

void UiImage::SetNativeSize() {
    if (!sprite) return;
    Rect().SetSize(NativeSize());
    SetDirty();
}

float UiImage::PreferredSize(int axis) const {
    return sprite ? NativeSize()[axis] : -1;
}

Vec4 UiImage::Uv() const {
    return sprite ? sprite->uv : Vec4{0, 0, 1, 1};
}

Vec4 UiImage::BorderUnits() const {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return Vec4{0};
    const Vec2 native = NativeSize();
    const float perPixel = native.x / sprite->size.x / std::max(pixelsPerUnitMultiplier, 1e-3f);
    return sprite->border * perPixel;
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
    mesh.texture = sprite ? sprite->texture : nullptr;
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
    mesh.AddQuad(Vertex({r.x, r.y}, {uv.x, uv.y}, color), Vertex({r.x, r.y + r.height}, {uv.x, uv.w}, color),
                 Vertex({r.x + r.width, r.y + r.height}, {uv.z, uv.w}, color),
                 Vertex({r.x + r.width, r.y}, {uv.z, uv.y}, color));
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
    const Vec4 uvBorder = sprite->border * Vec4{(uv.z - uv.x) / sprite->size.x, (uv.w - uv.y) / sprite->size.y,
                                                (uv.z - uv.x) / sprite->size.x, (uv.w - uv.y) / sprite->size.y};
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            mesh.AddQuad(Vertex({xs[i], ys[j]}, {us[i], vs[j]}, color),
                         Vertex({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, color),
                         Vertex({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, color),
                         Vertex({xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, color));
        }
    }
}

void UiImage::PopulateTiled(UiMesh& mesh, const engine::Rect& r) {
    const Vec2 tile = NativeSize() / std::max(pixelsPerUnitMultiplier, 1e-3f);
    if (tile.x <= 0 || tile.y <= 0 || (r.width / tile.x) * (r.height / tile.y) > MAX_TILES) {
        PopulateSimple(mesh, r);
        return;
    }
    const Vec4 uv = Uv();
    const Vec2 uvSize{uv.z - uv.x, uv.w - uv.y};
    // Tiles start at the bottom left; the last row and column are cut, with their uvs cut to match.
    for (float y = r.y; y < r.y + r.height - 1e-4f; y += tile.y) {
        const float h = std::min(tile.y, r.y + r.height - y);
        for (float x = r.x; x < r.x + r.width - 1e-4f; x += tile.x) {
            const float w = std::min(tile.x, r.x + r.width - x);
            const Vec2 uvMax{uv.x + uvSize.x * (w / tile.x), uv.y + uvSize.y * (h / tile.y)};
            mesh.AddQuad(Vertex({x, y}, {uv.x, uv.y}, color), Vertex({x, y + h}, {uv.x, uvMax.y}, color),
                         Vertex({x + w, y + h}, uvMax, color), Vertex({x + w, y}, {uvMax.x, uv.y}, color));
        }
    }
}

void UiImage::PopulateFilled(UiMesh& mesh, const engine::Rect& r) {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    const Vec4 uv = Uv();
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vec2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
        Vec2 uvLo{uv.x, uv.y}, uvHi{uv.z, uv.w};
        if (fillOrigin == 0) {
            hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
            uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * amount;
        } else {
            lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
            uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * amount;
        }
        mesh.AddQuad(Vertex(lo, uvLo, color), Vertex({lo.x, hi.y}, {uvLo.x, uvHi.y}, color), Vertex(hi, uvHi, color),
                     Vertex({hi.x, lo.y}, {uvHi.x, uvLo.y}, color));
        return;
    }
    if (amount >= 1) {
        PopulateSimple(mesh, r);
        return;
    }

    // A fan from the centre over the part of the square edge that the sweep has passed, corners included.
    static constexpr float START_DEGREES[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = START_DEGREES[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 360;
    std::vector<float> angles{start};
    // Corners sit at 45 degrees plus quarter turns; walk them in the sweep's direction.
    const float firstCorner =
        fillClockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    for (float corner = firstCorner; std::abs(corner - start) < sweep; corner += 90 * direction)
        if (corner != start) angles.push_back(corner);
    angles.push_back(start + direction * sweep);

    const Vec2 size{r.width, r.height};
    const Vec2 uvMin{uv.x, uv.y}, uvSize{uv.z - uv.x, uv.w - uv.y};
    auto place = [&](Vec2 n) {
        const Vec2 t = (n + 1.f) * 0.5f;
        return Vertex(Vec2{r.x, r.y} + t * size, uvMin + t * uvSize, color);
    };
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(place({0, 0}));
    for (float a : angles) mesh.vertices.push_back(place(SquareEdge(a)));
    for (uint32_t i = 0; i + 1 < angles.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
}

}  // namespace engine
