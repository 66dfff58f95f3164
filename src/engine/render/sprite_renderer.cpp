/*
 * Turns a sprite or a ground shadow into one textured quad in world space and hands it to the
 * shared Batch. Corners and texture coordinates follow the same order, so a change to one needs
 * the other.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/batch.hpp"
#include "engine/render/gpu.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    // Without a sprite this is a unit square about its centre. A 200 by 100 sprite at 100 pixels
    // per unit with pivot (0.5, 0) spans x -1 to 1 and y 0 to 1.
    const Vec2 size = sprite ? sprite->size / sprite->pixelsPerUnit : Vec2{1, 1};
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    const Vec2 lo = -pivot * size, hi = lo + size;
    const Transform& t = Xform();
    out[0] = t.TransformPoint({lo.x, lo.y, 0});
    out[1] = t.TransformPoint({lo.x, hi.y, 0});
    out[2] = t.TransformPoint({hi.x, hi.y, 0});
    out[3] = t.TransformPoint({hi.x, lo.y, 0});
}

void SpriteRenderer::Draw(const DrawView&) {
    if (color.a <= 0) return;
    Vec3 corners[4];
    WorldCorners(corners);
    Vec4 uv = sprite ? sprite->uv : Vec4{0, 0, 1, 1};
    // Swapping texture coordinates mirrors the picture while the corners stay put.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Batch::Get().Quad(texture, corners, uv, PackColor(color));
}

Vec3 BlobShadow::SortPoint() const {
    const Vec3 p = Xform().Position();
    return {p.x, groundHeight, p.z};
}

void BlobShadow::Draw(const DrawView&) {
    const Vec3 p = Xform().Position();
    const float height = std::max(0.f, p.y - groundHeight);
    // With fadeHeight 4, a height of 1 gives fade 0.75 and a size factor of 0.9; a fadeHeight of 0
    // turns fading off.
    const float fade = fadeHeight > 0 ? Clamp01(1 - height / fadeHeight) : 1;
    if (fade <= 0 || opacity <= 0) return;
    // A little above the ground so that it wins the depth test against it.
    constexpr float kLift = 0.01f;
    const Vec2 h = size * (0.6f + 0.4f * fade) * 0.5f;
    const float y = groundHeight + kLift;
    const Vec3 corners[4] = {
        {p.x - h.x, y, p.z - h.y}, {p.x - h.x, y, p.z + h.y}, {p.x + h.x, y, p.z + h.y}, {p.x + h.x, y, p.z - h.y}};
    Batch::Get().Quad(gpu::SoftDot().get(), corners, {0, 0, 1, 1}, PackColor(color.WithAlpha(opacity * fade)));
}

}  // namespace engine
