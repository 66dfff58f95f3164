// Pieces of the interface that share a texture join one draw even when other pictures lie between them in
// the tree, as long as nothing drawn in between overlaps them: the picture on screen stays exactly the same.
#include "engine/render/batch.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

namespace {

using TexturePtr = std::shared_ptr<Texture>;

TexturePtr Flat(Color c) {
    return Texture::Create(Image(4, 4, c));
}

RawImage& Picture(Object& parent, const std::string& name, Rect r, const TexturePtr& texture,
                  Color tint = {1, 1, 1, 1}) {
    auto& image = Element(parent, name, r).Add<RawImage>();
    image.texture = texture;
    image.color = tint;
    return image;
}

struct CardTextures {
    TexturePtr card = Flat({1, 1, 1, 1}), label = Flat(kInk), badge = Flat(kLemon);
    std::vector<TexturePtr> figures;
};

/// A book's grid: each card is a backing, its own figure, a label under it and a badge over the figure's
/// corner, every one in a texture of its own, as the book's cells are.
void CardGrid(Object& parent, CardTextures& t, int columns, int rows) {
    for (int i = 0; i < columns * rows; ++i) {
        const float x = 4 + float(i % columns) * 52, y = 4 + float(i / columns) * 58;
        Object& card = Element(parent, "Card", {x, y, 48, 54});
        Picture(card, "Back", {0, 0, 48, 54}, t.card, kPink);
        t.figures.push_back(Flat(i % 2 ? kSky : kMint));
        Picture(card, "Figure", {6, 14, 36, 36}, t.figures.back());
        Picture(card, "Label", {4, 2, 40, 10}, t.label);
        Picture(card, "Badge", {32, 38, 14, 14}, t.badge);
    }
}

class CanvasBatch : public RenderTest {
protected:
    void TearDown() override {
        Batch::Get().AllowReordering(true);
        RenderTest::TearDown();
    }

    /// The frame drawn strictly in tree order, and then batched; both with their draw calls.
    struct Frames {
        Image ordered, batched;
        int orderedCalls = 0, batchedCalls = 0;
        int orderedTriangles = 0, batchedTriangles = 0;
    };
    static Frames DrawBothWays() {
        Frames f;
        Batch::Get().AllowReordering(false);
        f.ordered = Draw();
        f.orderedCalls = Renderer::LastFrame().drawCalls;
        f.orderedTriangles = Renderer::LastFrame().triangles;
        Batch::Get().AllowReordering(true);
        f.batched = Draw();
        f.batchedCalls = Renderer::LastFrame().drawCalls;
        f.batchedTriangles = Renderer::LastFrame().triangles;
        return f;
    }
};

TEST_F(CanvasBatch, AGridOfCardsNeedsAboutOneDrawPerFigureAndLooksTheSame) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    CardTextures textures;
    CardGrid(canvas, textures, 6, 3);
    const Frames f = DrawBothWays();
    EXPECT_EQ(f.orderedCalls, 18 * 4) << "tree order changes texture at every piece";
    EXPECT_LE(f.batchedCalls, 18 + 3) << "backings, labels and badges each share one draw";
    EXPECT_TRUE(f.batched.rgba == f.ordered.rgba);
    EXPECT_TRUE(Near(Pixel(f.batched, 4 + 32 + 5, 4 + 38 + 5), kLemon)) << "the badge still lies over its figure";
}

// Pieces that overlap keep their order whatever their textures: a stack that alternates two textures, a
// cover over half the grid drawn last, and a second canvas over the first.
TEST_F(CanvasBatch, OverlappingPiecesKeepTheirOrder) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    CardTextures textures;
    CardGrid(canvas, textures, 4, 2);
    const TexturePtr a = Flat(kSky), b = Flat(kPink);
    for (int i = 0; i < 8; ++i)
        Picture(canvas, "Stack", {220 + float(i) * 8, 20 + float(i) * 6, 40, 40}, i % 2 ? a : b);
    Picture(canvas, "Cover", {30, 30, 80, 60}, textures.label, Color{1, 1, 1, 0.5f});
    Object& over = ScreenCanvas(Root("Over"), 1);
    Picture(over, "Sticker", {90, 50, 60, 60}, textures.card, kMint);
    Picture(over, "Dot", {100, 60, 10, 10}, textures.badge);
    const Frames f = DrawBothWays();
    EXPECT_LT(f.batchedCalls, f.orderedCalls);
    EXPECT_TRUE(f.batched.rgba == f.ordered.rgba);
    EXPECT_TRUE(Near(Pixel(f.batched, 220 + 7 * 8 + 30, 20 + 7 * 6 + 30), kSky)) << "the last of the stack on top";
    EXPECT_TRUE(Near(Pixel(f.batched, 105, 65), kLemon)) << "the upper canvas's dot over its sticker";
}

// Masked pieces draw in their own clipped draws and fade with their groups, batched or not; those that the
// mask hides altogether (a row scrolled out of the window) are not sent.
TEST_F(CanvasBatch, MaskedAndFadedPiecesLookTheSame) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    CardTextures textures;
    Object& window = Element(canvas, "Window", {20, 20, 150, 90});
    window.Add<RectMask>();
    CardGrid(window, textures, 4, 3);
    Object& faded = Element(canvas, "Faded", {0, 0, 320, 180});
    faded.Add<CanvasGroup>().alpha = 0.5f;
    CardGrid(faded, textures, 2, 1);
    Picture(canvas, "Outside", {200, 100, 40, 40}, textures.card, kSky);  // shares the backings' texture
    const Frames f = DrawBothWays();
    EXPECT_LT(f.batchedCalls, f.orderedCalls);
    EXPECT_TRUE(f.batched.rgba == f.ordered.rgba);
    EXPECT_TRUE(Near(Pixel(f.batched, 190, 60), kPaper)) << "the mask still clips the cards";
    // 57 pieces of two triangles (twelve cards in the window, two faded, one outside); not sent: six whole
    // cards outside the window, and the badges of the second row, which stick out of it.
    EXPECT_EQ(f.batchedTriangles, (12 * 4 + 2 * 4 + 1 - (6 * 4 + 3)) * 2) << "what lies wholly outside is not sent";
    EXPECT_TRUE(Near(Pixel(f.batched, 220, 120), kSky));
}

}  // namespace

namespace {

// A wholly clear piece (a blocker that only catches touches, a panel faded out) changes no pixel and is not
// sent; one that is barely there still is.
TEST_F(CanvasBatch, ClearPiecesAreNotSent) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    CardTextures textures;
    CardGrid(canvas, textures, 2, 1);
    const Image without = Draw();
    const RenderStats before = Renderer::LastFrame();
    Picture(canvas, "Blocker", {0, 0, 320, 180}, nullptr, Color{0, 0, 0, 0});
    Object& faded = Element(canvas, "Faded", {0, 0, 320, 180});
    faded.Add<CanvasGroup>().alpha = 0.001f;  // below what a colour byte can hold
    Picture(faded, "Sheet", {0, 0, 320, 180}, textures.card, kSky);
    const Image with = Draw();
    EXPECT_TRUE(with.rgba == without.rgba);
    EXPECT_EQ(Renderer::LastFrame().triangles, before.triangles);
    faded.Get<CanvasGroup>()->alpha = 0.05f;
    Draw();
    EXPECT_EQ(Renderer::LastFrame().triangles, before.triangles + 2) << "a faint sheet is still drawn";
}

}  // namespace
