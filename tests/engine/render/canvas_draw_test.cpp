// The interface draws over the world in canvas order, in hierarchy order within a canvas, faded by
// canvas groups and clipped by rect masks.
#include "ui_fixture.hpp"

using namespace engine;

namespace {
const Color kPink = Color::Hex("#ff6fae"), kSky = Color::Hex("#56c2ff"), kPaper = Color::Hex("#fffaf0");
}

using CanvasDraw = RenderTest;

TEST_F(CanvasDraw, PanelsLandOnTheirPixelsAndLaterSiblingsDrawOnTop) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    AddPanel(canvas, "Back", {10, 10, 100, 50}, kPink);
    AddPanel(canvas, "Front", {60, 20, 100, 50}, kSky);
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 20, 15), kPink)) << Pixel(frame, 20, 15);
    EXPECT_TRUE(Near(Pixel(frame, 80, 30), kSky)) << "the later sibling covers the earlier one";
    EXPECT_TRUE(Near(Pixel(frame, 150, 65), kSky));
    EXPECT_TRUE(Near(Pixel(frame, 5, 5), kPaper)) << "nothing outside the panels";
    EXPECT_TRUE(Near(Pixel(frame, 165, 30), kPaper)) << "the right edge ends at 160";
}

TEST_F(CanvasDraw, HigherSortingOrderDrawsLaterWhateverTheSceneOrder) {
    Object& top = ScreenCanvas(Root("Top"), 5);
    Object& bottom = ScreenCanvas(Root("Bottom"), -2);
    AddPanel(top, "A", {0, 0, 50, 50}, kSky);
    AddPanel(bottom, "B", {0, 0, 100, 100}, kPink);
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 25, 25), kSky));
    EXPECT_TRUE(Near(Pixel(frame, 75, 75), kPink));
}

TEST_F(CanvasDraw, CanvasGroupAlphaMultipliesDownTheTree) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Object& outer = Element(canvas, "Outer", {0, 0, 320, 180});
    outer.Add<CanvasGroup>().alpha = 0.5f;
    Object& inner = Element(outer, "Inner", {0, 0, 320, 180});
    inner.Add<CanvasGroup>().alpha = 0.5f;
    AddPanel(inner, "Half", {0, 0, 100, 100}, Color{0, 0, 0, 1});
    AddPanel(outer, "Quarter", {200, 0, 100, 100}, Color{0, 0, 0, 1});
    AddPanel(outer, "Hidden", {0, 120, 50, 50}, kPink).Host().Add<CanvasGroup>().alpha = 0;
    const Image frame = Draw();
    // Paper under black at alpha 0.25 and 0.5.
    EXPECT_NEAR(Pixel(frame, 50, 50).r, 0.75f, 0.02f);
    EXPECT_NEAR(Pixel(frame, 250, 50).r, 0.5f, 0.02f);
    EXPECT_TRUE(Near(Pixel(frame, 25, 140), kPaper)) << "alpha 0 hides the subtree";
}

TEST_F(CanvasDraw, RectMaskClipsItsDescendants) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Object& viewport = Element(canvas, "Viewport", {50, 50, 100, 60});
    viewport.Add<RectMask>();
    AddPanel(viewport, "Content", {-40, -40, 300, 300}, kSky);
    Object& nested = Element(viewport, "Nested", {0, 0, 100, 60});
    nested.Add<RectMask>();
    AddPanel(nested, "Deep", {90, 0, 200, 200}, kPink);
    AddPanel(canvas, "After", {0, 0, 20, 20}, kPink);
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 60, 60), kSky));
    EXPECT_TRUE(Near(Pixel(frame, 45, 60), kPaper)) << "left of the mask";
    EXPECT_TRUE(Near(Pixel(frame, 100, 115), kPaper)) << "above the mask";
    EXPECT_TRUE(Near(Pixel(frame, 145, 60), kPink)) << "nested masks intersect";
    EXPECT_TRUE(Near(Pixel(frame, 155, 60), kPaper));
    EXPECT_TRUE(Near(Pixel(frame, 10, 10), kPink)) << "clipping ends with the masked subtree";
}

TEST_F(CanvasDraw, PanelsSharingATextureBatchIntoOneDraw) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    for (int i = 0; i < 20; ++i) AddPanel(canvas, "P", {float(i * 10), 0, 8, 8}, kPink);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_EQ(Renderer::LastFrame().triangles, 40);
}

TEST_F(CanvasDraw, ScaleFactorMatchesBetweenWidthAndHeightInLogSpace) {
    Canvas& canvas = Root("Canvas").Add<Canvas>();
    canvas.referenceResolution = {kWidth * 2.f, kHeight / 2.f};
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-5f) << "half as wide, twice as tall";
    canvas.matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas.ScaleFactor(), 0.5f, 1e-5f);
    canvas.matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-5f);
}
