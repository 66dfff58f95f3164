#pragma once
// A picture standing in the world, sized by its pixels per unit, sorted by layer and order.
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    /// World corners bottom left, top left, top right, bottom right (before flipping).
    void WorldCorners(Vec3 out[4]) const;
    void Draw(const DrawView& view) override;
};

/// A soft dark ellipse on the ground under its object, shrinking and fading as the object rises.
class BlobShadow : public Drawable {
public:
    Vec2 size{1, 0.6f};  // across x and z, world units
    float opacity = 0.3f;
    float groundHeight = 0;
    float fadeHeight = 4;  // gone at this height above the ground
    Color color = Color::Hex("#4a2560");

    BlobShadow() { sortingOrder = -1000; }
    Vec3 SortPoint() const override;
    void Draw(const DrawView& view) override;
};

}  // namespace engine
