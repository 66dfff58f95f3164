// The interface draws over the world in canvas order, in hierarchy order within a canvas, faded by
// canvas groups and clipped by rect masks.
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui_fixture.hpp"

using namespace engine;

using namespace palette;

using CanvasDraw = RenderTest;

// Rects are x, y, width, height from the lower left. Back spans x 10 to 110 and y 10 to 60, Front
// x 60 to 160 and y 20 to 70. Pixel (80, 30) lies in both and so decides the order, while (150,
// 65) lies in Front alone.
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

// The canvas with order 5 is made first, so drawing in order of creation would put the pink panel
// on top at (25, 25). Pixel (75, 75) is beyond the 50-pixel blue panel and shows that the lower
// canvas is drawn too.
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
    // This panel is under both groups, so its alpha is 0.5 x 0.5 = 0.25 and about 0.75 of the
    // paper's red remains. The next one hangs from the outer group alone and keeps 0.5.
    AddPanel(inner, "Half", {0, 0, 100, 100}, Color{0, 0, 0, 1});
    AddPanel(outer, "Quarter", {200, 0, 100, 100}, Color{0, 0, 0, 1});
    // Host() gives the panel's own object, so here the group sits beside the panel it hides rather
    // than on a parent.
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
    // On screen this spans 10 to 310 both ways, past the mask's x 50 to 150 and y 50 to 110 on
    // every side, so each edge seen in the frame is the mask's.
    AddPanel(viewport, "Content", {-40, -40, 300, 300}, kSky);
    Object& nested = Element(viewport, "Nested", {0, 0, 100, 60});
    nested.Add<RectMask>();
    // Starts at screen x 140 and runs far past the mask, leaving a strip from 140 to 150. Pixel
    // 145 falls inside the strip and 155 outside it.
    AddPanel(nested, "Deep", {90, 0, 200, 200}, kPink);
    // Comes after the masked subtree and lies wholly outside the window, so a clip rect left
    // switched on would swallow it.
    AddPanel(canvas, "After", {0, 0, 20, 20}, kPink);
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 60, 60), kSky));
    EXPECT_TRUE(Near(Pixel(frame, 45, 60), kPaper)) << "left of the mask";
    EXPECT_TRUE(Near(Pixel(frame, 100, 115), kPaper)) << "above the mask";
    EXPECT_TRUE(Near(Pixel(frame, 145, 60), kPink)) << "nested masks intersect";
    EXPECT_TRUE(Near(Pixel(frame, 155, 60), kPaper));
    EXPECT_TRUE(Near(Pixel(frame, 10, 10), kPink)) << "clipping ends with the masked subtree";
}

// A long list in a small window: rows scrolled far out of it are not built or sent, and draw again once
// scrolled back in; a row cut by the window's edge still shows its part.
TEST_F(CanvasDraw, RowsFarOutsideTheirMaskAreLeftOutUntilScrolledIn) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Object& viewport = Element(canvas, "Viewport", {50, 50, 100, 60});
    viewport.Add<RectMask>();
    Object& content = Element(viewport, "Content", {0, 0, 100, 800});
    constexpr int kRows = 40;
    // Row i starts at y 20 x i; even rows are pink and odd ones blue, so a pixel's colour tells
    // which parity of row landed there.
    for (int i = 0; i < kRows; ++i) AddPanel(content, "Row", {0, float(i * 20), 100, 20}, i % 2 ? kSky : kPink);
    Image frame = Draw();
    // The window is 60 high and shows three whole rows, or 6 triangles. The limit of 16 leaves
    // room for some neighbours but fails long before all 40 rows, which would be 80 triangles.
    EXPECT_LT(Renderer::LastFrame().triangles, 2 * 8) << "only the rows in or next to the window";
    EXPECT_TRUE(Near(Pixel(frame, 100, 55), kPink)) << "the first row";
    EXPECT_TRUE(Near(Pixel(frame, 100, 75), kSky)) << "the second row";

    auto& rt = *content.Get<RectTransform>();
    // Row 29 starts at 580 - 590 = -10 in the window, so on screen it spans y 40 to 60 and is seen
    // from 50 up. Row 30 follows from 60 to 80.
    rt.anchoredPosition = {0, -590};  // rows 29 and 30 meet 10 pixels into the window
    rt.Apply();
    frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 100, 55), kSky)) << "row 29, cut by the window's lower edge";
    EXPECT_TRUE(Near(Pixel(frame, 100, 65), kPink)) << "row 30";
    EXPECT_LT(Renderer::LastFrame().triangles, 2 * 8);
}

TEST_F(CanvasDraw, PanelsSharingATextureBatchIntoOneDraw) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    // Panels 8 wide at steps of 10 never overlap. Twenty of them at two triangles each give the 40
    // expected below.
    for (int i = 0; i < 20; ++i) AddPanel(canvas, "P", {float(i * 10), 0, 8, 8}, kPink);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_EQ(Renderer::LastFrame().triangles, 40);
}

TEST_F(CanvasDraw, ScaleFactorMatchesBetweenWidthAndHeightInLogSpace) {
    Canvas& canvas = Root("Canvas").Add<Canvas>();
    // The screen is half the reference width and twice its height, so the two ratios are 0.5 and
    // 2.
    canvas.referenceResolution = {kWidth * 2.f, kHeight / 2.f};
    canvas.screenMatch = Canvas::ScreenMatch::WidthOrHeight;
    canvas.matchWidthOrHeight = 0.5f;
    // Halfway between the logarithms of 0.5 and 2 is 0, which gives a scale of 1; a plain average
    // of the ratios would give 1.25. At match 0 the width's ratio counts alone, at 1 the height's.
    EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-5f) << "half as wide, twice as tall";
    canvas.matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas.ScaleFactor(), 0.5f, 1e-5f);
    canvas.matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-5f);
}

TEST_F(CanvasDraw, CameraAndWorldCanvasesDrawWithTheirCamera) {
    Object& eye = Root("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.backgroundColor = kPaper;
    eye.transform.SetPosition({0, 0, -10});

    {
        // Built as scenes are, so that each canvas wakes once its mode is set.
        BuildScope scope;
        // A camera canvas fills its camera's view, whatever the distance.
        Object& overlay = Root("Overlay");
        auto& c = overlay.Add<Canvas>();
        c.mode = Canvas::Mode::Camera;
        c.camera = &camera;
        // With the reference equal to the window, one interface unit is one pixel, so the corner
        // panel ends at 40 and pixel (50, 50) is clear of it.
        c.referenceResolution = {kWidth, kHeight};
        overlay.Add<RectTransform>();
        AddPanel(overlay, "Corner", {0, 0, 40, 40}, kPink);

        // A world canvas stands in the scene: 1 unit per interface unit, here 2 x 2 units at the origin.
        Object& sign = Root("Sign");
        sign.Add<Canvas>().mode = Canvas::Mode::World;
        sign.Add<RectTransform>().sizeDelta = {2, 2};
        Object& face = sign.AddChild("Face");
        face.Add<RectTransform>().Stretch();
        face.Add<Panel>().color = kSky;
    }

    // The build scope has closed by now, so both canvases have woken with the mode and camera they
    // were given.
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 20, 20), kPink)) << Pixel(frame, 20, 20);
    EXPECT_TRUE(Near(Pixel(frame, 50, 50), kPaper));
    // The sign is 2 units wide about the origin and ends at x 1, so 1.2 is just past its edge.
    // Asking the camera for the pixels keeps the check free of any assumed field of view.
    const Vec3 centre = camera.WorldToScreen({0, 0, 0}), edge = camera.WorldToScreen({1.2f, 0, 0});
    EXPECT_TRUE(Near(Pixel(frame, int(centre.x), int(centre.y)), kSky));
    EXPECT_TRUE(Near(Pixel(frame, int(edge.x), int(edge.y)), kPaper));
}

TEST_F(CanvasDraw, GreyscaleAndSilhouetteEffectsRecolourAPicture) {
    // A minimal graphic that passes its texture and effect straight to the mesh, so the test
    // exercises the effects without depending on a ready-made component.
    class Picture : public Graphic {
    public:
        std::shared_ptr<Texture> texture;
        UiMesh::Effect effect = UiMesh::Effect::None;
        void Populate(UiMesh& mesh) override {
            // The type needs its namespace here because inside the class plain Rect names the
            // inherited method called on the same line.
            const engine::Rect r = Rect().LocalRect();
            mesh.texture = texture;
            mesh.effect = effect;
            // Corners go lower left, upper left, upper right, lower right, with v at 0 on the
            // bottom edge and 1 on the top. Positions and texture coordinates have to keep the
            // same order or the picture twists.
            mesh.AddQuad({{r.x, r.y}, {0, 0}, color}, {{r.x, r.y + r.height}, {0, 1}, color},
                         {{r.x + r.width, r.y + r.height}, {1, 1}, color}, {{r.x + r.width, r.y}, {1, 0}, color});
        }
    };
    auto pink = Texture::Create(Image(4, 4, kPink));
    Object& canvas = ScreenCanvas(Root("Canvas"));
    const UiMesh::Effect effects[] = {UiMesh::Effect::None, UiMesh::Effect::Greyscale, UiMesh::Effect::Silhouette};
    for (int i = 0; i < 3; ++i) {
        // The pictures start at x 10, 110 and 210 and are 80 wide, so pixels 50, 150 and 250 are
        // their middles.
        auto& p = Element(canvas, "Picture", {10.f + 100 * i, 10, 80, 80}).Add<Picture>();
        p.texture = pink;
        p.effect = effects[i];
        // A silhouette takes its colour from the graphic's tint: the texture stays pink, yet ink
        // is expected on screen.
        if (effects[i] == UiMesh::Effect::Silhouette) p.color = kInk;
    }
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 50, 50), kPink));
    const Color grey = Pixel(frame, 150, 50);
    EXPECT_NEAR(grey.r, grey.g, 0.01f);
    EXPECT_NEAR(grey.g, grey.b, 0.01f);
    // Weighted brightness of the pink: red is full and gives 0.299, green 0x6f gives about 0.256
    // and blue 0xae about 0.078, together about 0.63. A plain average of the channels would be
    // about 0.71 and fail.
    EXPECT_NEAR(grey.r, 0.299f + 0.587f * 0x6f / 255.f + 0.114f * 0xae / 255.f, 0.02f);
    EXPECT_TRUE(Near(Pixel(frame, 250, 50), kInk));
}

TEST_F(CanvasDraw, AWhitePictureKeptAsItsAlphaDrawsAsTheWholeOne) {
    Object& canvas = ScreenCanvas(Root("Canvas"));
    const Image halfSeen(32, 32, Color{1, 1, 1, 0.5f});
    // Sizes are compared as differences, so textures that are already loaded do not matter.
    const size_t before = Texture::BytesInUse();
    auto& kept = Element(canvas, "Alpha", {0, 0, 64, 64}).Add<RawImage>();
    kept.texture = Texture::CreateWhite(halfSeen);
    // 32 x 32 is 1024 bytes, where four channels would take 4096.
    EXPECT_EQ(Texture::BytesInUse() - before, size_t{32} * 32) << "one byte a pixel";
    auto& whole = Element(canvas, "Whole", {100, 0, 64, 64}).Add<RawImage>();
    whole.texture = Texture::Create(halfSeen);
    // Both get the same tint, so any difference on screen can only come from how the texture is
    // stored.
    kept.color = whole.color = kPink;
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 32, 32), Pixel(frame, 132, 32))) << Pixel(frame, 32, 32);
    // Two pictures that drew nothing would also match each other, so this makes sure that
    // something was drawn.
    EXPECT_FALSE(Near(Pixel(frame, 32, 32), kPaper)) << "tinted and half seen";
}

TEST_F(CanvasDraw, APlaceThatGoesLetsGoOfItsPicturesBeforeTheNextFrameIsDrawn) {
    // Registers the scene only if the name is still free, so running the test again in one process
    // does not register it twice.
    if (!SceneManager::Exists("Shop")) SceneManager::Register("Shop", [](Scene&) {});
    Scene& shop = SceneManager::Load("Shop", LoadMode::Additive);
    const size_t before = Texture::BytesInUse();
    {
        Object& canvas = ScreenCanvas(shop.CreateRoot("Canvas"));
        auto& picture = Element(canvas, "Picture", {0, 0, 64, 64}).Add<RawImage>();
        // The component receives the only handle the test ever makes, so nothing here keeps the
        // texture alive after the scene goes.
        picture.texture = Texture::Create(Image(256, 256, kPink));
    }
    // Drawing first lets the canvas's mesh take hold of the texture too, the very hold that
    // unloading has to release.
    Draw();
    ASSERT_EQ(Texture::BytesInUse(), before + 256 * 256 * 4);
    SceneManager::Unload(shop);
    // No frame is drawn between the unload and this check, so the memory has to come back during
    // Unload itself.
    EXPECT_EQ(Texture::BytesInUse(), before) << "held by the drawn mesh until a later frame";
}
