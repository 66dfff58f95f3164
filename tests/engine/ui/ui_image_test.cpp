// The meshes images hand to the renderer: where the corners go and which part of the sprite they show.
#include "engine/ui/ui_image.hpp"

#include <gtest/gtest.h>

#include "engine/ui/raw_image.hpp"
#include "ui_fixture.hpp"

using namespace engine;

// Calls Populate directly and reads the mesh back, so no frame has to run between changing an
// image and checking it. In the quads, four vertices each, index 0 is the bottom left corner and
// index 2 the top right, with positions measured from the rect's centre.
class ImageMesh : public UiTest {
protected:
    /// A 40 by 20 pixel sprite in the right half of its page, by default with a 10 pixel border left and right.
    static SpriteRef Sprite(Vec4 border = {10, 0, 10, 0}) {
        // The engine:: prefix is needed because this function's own name hides the type inside the
        // class.
        auto s = std::make_shared<engine::Sprite>();
        // Two corners, not a corner and a size. The 40 pixels span 0.5, so a 10 pixel border spans
        // 0.125 and the middle runs from 0.625 to 0.875.
        s->uv = {0.5f, 0, 1, 1};
        s->size = {40, 20};
        s->border = border;
        return s;
    }
    UiImage& MakeImage(Vec2 size) {
        Canvas& canvas = MakeCanvas();
        RectTransform& rect = Box(canvas, "Image", {0, 0}, size, false);
        auto& image = rect.Host().Add<UiImage>();
        image.sprite = Sprite();
        return image;
    }
    static float Area(const UiMesh& m) {
        float area = 0;
        // Written as i + 2 < size because size() - 2 would wrap round for an empty list, the type
        // being unsigned.
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                       c = m.vertices[m.indices[i + 2]].position;
            // Half the cross product of two sides. With abs the winding does not matter and
            // triangles cannot cancel out: a gap lowers the total, an overlap raises it.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
};

TEST_F(ImageMesh, SimpleCoversTheRectWithTheSpritesUvs) {
    UiImage& image = MakeImage({200, 100});
    UiMesh mesh;
    image.Populate(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{100, 50}));
    EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0.5f, 0}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{1, 1}));

    image.preserveAspect = true;  // a 2:1 sprite in a 200 by 200 square
    // The fitted picture is 200 by 100 in the middle of the square, so its corners come out as
    // before, with 50 units left free above and below.
    image.Rect().sizeDelta = {200, 200};
    image.Populate(mesh);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{100, 50}));
}

TEST_F(ImageMesh, SlicedKeepsItsBordersAndSqueezesThemWhenTooSmall) {
    UiImage& image = MakeImage({200, 100});
    image.type = UiImage::Type::Sliced;
    UiMesh mesh;
    image.Populate(mesh);
    ASSERT_EQ(mesh.vertices.size(), 3u * 4) << "no top or bottom border: one band of three";
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-100, -50}));
    EXPECT_EQ(mesh.vertices[3].position, (Vec2{-90, -50})) << "the left border stays 10 wide";
    // Vertex 3 is the bottom right corner of the left end, 10 of the sprite's 40 pixels in: 0.5 +
    // 0.125 = 0.625.
    EXPECT_FLOAT_EQ(mesh.vertices[3].uv.x, 0.5f + 0.5f * 10 / 40);
    EXPECT_EQ(mesh.vertices[8].position, (Vec2{90, -50}));

    image.fillCenter = false;
    image.Populate(mesh);
    // The middle quad is gone. Getting 8 vertices and not 12 + 8 also shows that Populate replaces
    // what the mesh held.
    EXPECT_EQ(mesh.vertices.size(), 2u * 4);

    image.Rect().sizeDelta = {10, 100};
    image.Populate(mesh);
    // The borders are scaled by 10 / 20 to 5 units each, so the left one ends at -5 + 5 = 0.
    EXPECT_EQ(mesh.vertices[3].position.x, 0) << "two 10 borders in 10 units share it evenly";
}

TEST_F(ImageMesh, SlicedMiddleOfOneColourIsDrawnInItsTintAloneOnceStretched) {
    UiImage& image = MakeImage({200, 100});
    image.type = UiImage::Type::Sliced;
    auto sprite = std::make_shared<engine::Sprite>(*Sprite());
    // A made-up address that serves as an identity to compare with; the empty deleter keeps the
    // shared pointer from freeing it.
    sprite->texture = std::shared_ptr<Texture>(reinterpret_cast<Texture*>(0x10), [](Texture*) {});
    // Red sits in the lowest byte and alpha in the highest.
    sprite->plainMiddle = 0xff4080ffu;  // red 255, green 128, blue 64
    image.sprite = sprite;
    image.color = {0.5f, 1, 1, 0.5f};
    UiMesh mesh;
    image.Populate(mesh);
    ASSERT_EQ(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[0].texture, sprite->texture);
    EXPECT_EQ(mesh.parts[0].indexCount, 2u * 6) << "the two ends keep the picture";
    EXPECT_EQ(mesh.parts[1].texture, nullptr);
    ASSERT_EQ(mesh.parts[1].indexCount, 6u);
    // A part is a range of the index list, so its vertex has to be looked up through indices;
    // firstIndex is not a vertex number.
    const UiVertex& middle = mesh.vertices[mesh.indices[mesh.parts[1].firstIndex]];
    // Red's tint of 0.5 becomes the byte 128, and the texel's 255 / 255 leaves it there. Green and
    // blue have a tint of 1, so the texel's 128 and 64 come through. Alpha stays at 0.5 and is not
    // rounded to 128 / 255.
    EXPECT_EQ(middle.color, (Color{128 / 255.f, 128 / 255.f, 64 / 255.f, 0.5f})) << "the tint in bytes times the texel";
    EXPECT_FLOAT_EQ(Area(mesh), 200 * 100);

    // At 200 wide the middle was stretched to 180 / 20 = 9 units a texel; here it is 3.5, and the
    // mesh is not split into parts.
    image.Rect().sizeDelta = {90, 100};  // a middle of 70 units for 20 texels: too little to be sure of the look-up
    image.Populate(mesh);
    EXPECT_TRUE(mesh.parts.empty());
    // The image shares this sprite, so the change reaches it without being set again. A value of 0
    // turns the split off even at the width that allowed it before.
    sprite->plainMiddle = 0;
    image.Rect().sizeDelta = {200, 100};
    image.Populate(mesh);
    EXPECT_TRUE(mesh.parts.empty());
}

TEST_F(ImageMesh, TiledRepeatsAndCutsTheLastTile) {
    UiImage& image = MakeImage({100, 20});
    image.type = UiImage::Type::Tiled;
    image.SetSprite(Sprite(Vec4{0}));
    UiMesh mesh;
    image.Populate(mesh);
    ASSERT_EQ(mesh.vertices.size(), 3u * 4) << "40, 40 and a cut 20";
    // The tiles start at -50, -10 and 30. The last has room for 20 of its 40 units, so its right
    // edge shows 0.5 + 0.5 * 20 / 40 = 0.75.
    EXPECT_FLOAT_EQ(mesh.vertices[8].position.x, 30);
    EXPECT_FLOAT_EQ(mesh.vertices[10].uv.x, 0.75f) << "half a tile shows half the sprite";
}

TEST_F(ImageMesh, TiledWithABorderRepeatsOnlyItsMiddle) {
    UiImage& image = MakeImage({100, 20});
    image.type = UiImage::Type::Tiled;
    UiMesh mesh;
    image.Populate(mesh);
    // A 10 unit border each side, and the 20 unit middle four times across the 80 between.
    ASSERT_EQ(mesh.vertices.size(), 6u * 4);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-50, -10}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{-40, 10}));
    for (int tile = 0; tile < 4; ++tile) {
        // Quad 0 is the left border, so tile n starts at vertex 4 + 4 * n. The last tile starts at
        // -40 + 60 = 20 and ends at 40, where the right border begins.
        const UiVertex* q = &mesh.vertices[4 + 4 * tile];
        EXPECT_FLOAT_EQ(q[0].position.x, -40 + 20.f * tile);
        EXPECT_FLOAT_EQ(q[0].uv.x, 0.625f) << "each tile starts at the middle's left";
        EXPECT_FLOAT_EQ(q[2].uv.x, 0.875f);
    }
    // The image's own sprite stays set. The override has no border, so whole 40 unit pictures
    // repeat again: two full and one cut to 20.
    image.overrideSprite = Sprite(Vec4{0});
    image.Populate(mesh);
    EXPECT_EQ(mesh.vertices.size(), 3u * 4) << "an override sprite is drawn instead";
}

TEST_F(ImageMesh, FilledBarsGrowFromTheirOrigin) {
    UiImage& image = MakeImage({200, 100});
    image.type = UiImage::Type::Filled;
    image.fillAmount = 0.25f;
    UiMesh mesh;
    image.Populate(mesh);
    // A quarter of 200 is 50, so the bar ends at -100 + 50 = -50. The picture is cut and not
    // squeezed: its right edge shows 0.5 + 0.25 * 0.5 = 0.625.
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{-50, 50}));
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.625f);
    image.fillOrigin = 1;
    image.Populate(mesh);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{50, -50})) << "from the right";
    // fillOrigin is still 1, which for this method means the top: a quarter of 100 leaves the bar
    // between 25 and 50.
    image.fillMethod = UiImage::FillMethod::Vertical;
    image.Populate(mesh);
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{-100, 25})) << "from the top";
    image.fillAmount = 0;
    image.Populate(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
}

TEST_F(ImageMesh, RadialFillSweepsFromItsOriginInEitherDirection) {
    UiImage& image = MakeImage({200, 100});
    image.type = UiImage::Type::Filled;
    image.fillMethod = UiImage::FillMethod::Radial360;
    image.fillOrigin = int(UiImage::RadialOrigin::Top);
    UiMesh mesh;
    const float full = 200 * 100;
    // The sweep is even in angle, so at every eighth of a turn it has covered that share of the rectangle.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.875f}) {
        // An eighth of a turn from the top ends at the corner (100, 50), although the rectangle is
        // not square: the triangle from the centre has 100 * 50 / 2 = 2500, an eighth of 20000.
        image.fillAmount = amount;
        image.Populate(mesh);
        EXPECT_NEAR(Area(mesh), full * amount, 1) << amount;
    }
    image.fillAmount = 0.25f;
    image.Populate(mesh);
    // Clockwise from the top, a quarter turn ends at the right edge's middle, passing the top right corner.
    EXPECT_NEAR(mesh.vertices[1].position.x, 0, 1e-3f);
    EXPECT_NEAR(mesh.vertices[1].position.y, 50, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.x, 100, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.y, 50, 1e-3f);
    EXPECT_NEAR(mesh.vertices.back().position.x, 100, 1e-3f);
    EXPECT_NEAR(mesh.vertices.back().position.y, 0, 1e-3f);
    image.fillClockwise = false;
    image.Populate(mesh);
    // The mirror image of the sweep above: it ends at the left edge's middle, and vertex 2 is now
    // the top left corner.
    EXPECT_NEAR(mesh.vertices.back().position.x, -100, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.5f, 1e-5f) << "the top left corner shows the sprite's top left";
    EXPECT_NEAR(mesh.vertices[2].uv.y, 1, 1e-5f);
    image.fillAmount = 1;
    image.Populate(mesh);
    EXPECT_FLOAT_EQ(Area(mesh), full);
}

TEST_F(ImageMesh, NativeSizeAndRawImageWindow) {
    UiImage& image = MakeImage({1, 1});
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), (Vec2{40, 20}));
    auto sharper = std::make_shared<engine::Sprite>(*Sprite());
    // The first sprite came out at one unit a pixel; size goes down as density goes up, so 200
    // turns 40 by 20 into 20 by 10.
    sharper->pixelsPerUnit = 200;
    image.SetSprite(sharper);
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), (Vec2{20, 10})) << "twice the density, half the size";

    RectTransform& box = Box(image.Host(), "Photo", {0, 0}, {80, 40}, false);
    auto& raw = box.Host().Add<RawImage>();
    // Unlike a sprite's uv this is a corner and a size, so the right edge shows 0.25 + 0.5 = 0.75.
    raw.uvRect = {0.25f, 0, 0.5f, 1};
    UiMesh mesh;
    raw.Populate(mesh);
    EXPECT_EQ(mesh.vertices[0].uv, (Vec2{0.25f, 0}));
    EXPECT_EQ(mesh.vertices[2].uv, (Vec2{0.75f, 1}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{40, 20}));
}

TEST_F(ImageMesh, AlphaMultipliesDownThroughGroups) {
    UiImage& image = MakeImage({10, 10});
    image.color.a = 0.5f;
    image.Host().Parent()->Add<CanvasGroup>().alpha = 0.5f;
    image.Host().Add<CanvasGroup>().alpha = 0.8f;
    // The image's own colour counts as well as both groups: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(image.InheritedAlpha(), 0.2f);
}
