#pragma once
// A sprite on the interface: stretched, nine-sliced (corners keep their size), tiled, or filled
// part way (a bar, or a clock hand sweeping round for timers).
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class UiImage : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where a fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 by this.
    enum class RadialOrigin { Bottom, Right, Top, Left };

    SpriteRef sprite;
    SpriteRef overrideSprite;  // shown instead of `sprite` while set
    Type type = Type::Simple;
    bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rectangle
    bool fillCenter = true;       // Sliced: draw the middle
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;  // Sliced and Tiled: larger makes borders and tiles smaller

    void SetSprite(SpriteRef s);
    /// The sprite drawn: the override when there is one.
    const SpriteRef& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetFillAmount(float amount);
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();
    /// The sprite's size in interface units.
    Vec2 NativeSize() const;

    void Populate(UiMesh& mesh) override;
    float PreferredSize(int axis) const override;

private:
    void PopulateSimple(UiMesh& mesh, const engine::Rect& area);
    void PopulateSliced(UiMesh& mesh, const engine::Rect& area);
    void PopulateTiled(UiMesh& mesh, const engine::Rect& area);
    /// Repeats one piece of the sprite over a region from its bottom left, cutting the last tiles.
    void TileRegion(UiMesh& mesh, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec2 tile);
    void PopulateFilled(UiMesh& mesh, const engine::Rect& area);
    engine::Rect DrawnRect() const;
    Vec4 Uv() const;
    /// Sprite border (left, bottom, right, top) in interface units.
    Vec4 BorderUnits() const;
};

}  // namespace engine
