// Solid interface over the world: the cameras leave the pixels it hides unshaded, and the picture stays
// the same to the last pixel.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/occluder.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

namespace {

struct OcclusionCase {
    const char* name;
    bool hides;  // whether the world behind the panel goes unshaded
    std::function<void(Object& canvas, Object& panel, Occluder&)> setUp;
    std::function<void(Object& panel)> betweenFrames;  // between the first frame and the one looked at
};

void PrintTo(const OcclusionCase& c, std::ostream* out) {
    *out << c.name;
}

class Occlusion : public RenderTest, public testing::WithParamInterface<OcclusionCase> {
    void SetUp() override {
        RenderTest::SetUp();
        Input::SetScreenSize(Display::Size());  // interface tests leave a larger screen behind
    }
};

Camera& LookingAhead(Object& o, Camera::Clear clear, float depth) {
    auto& camera = o.Add<Camera>();
    camera.orthographic = true;
    camera.clearFlags = clear;
    camera.depth = depth;
    camera.backgroundColor = kPaper;
    o.transform.SetPosition({0, 0, -10});
    return camera;
}

}  // namespace

TEST_P(Occlusion, SolidPanelSparesTheWorldBehindIt) {
    const OcclusionCase& c = GetParam();
    // A second camera clears depth again: the covering must come after that clear to count.
    LookingAhead(Root("Sky"), Camera::Clear::SolidColor, 0).cullingMask = 0;
    Camera& front = LookingAhead(Root("Front"), Camera::Clear::DepthOnly, 1);
    Object& box = Root("Box");
    auto& mesh = box.Add<MeshRenderer>();
    mesh.mesh = Mesh::RoundedBox({2, 2, 2}, 0.3f);  // 36 pixels across the middle of the screen
    mesh.material = Material::Create(kPink, true);

    Object& canvas = ScreenCanvas(Root("Canvas"));
    Panel& panel = AddPanel(canvas, "Card", {100, 50, 120, 80}, kSky);
    auto& occluder = panel.Host().Add<Occluder>();
    occluder.inset = 4;
    if (c.setUp) c.setUp(canvas, panel.Host(), occluder);

    Draw();
    if (c.betweenFrames) c.betweenFrames(panel.Host());
    const Image covered = Draw();
    // The box again, over what the frame left in the depth buffer: only covered pixels turn it away.
    front.clearFlags = Camera::Clear::Nothing;
    const Image probe = front.Capture();
    const Color middle = probe.At(probe.width / 2, probe.height / 2);
    EXPECT_EQ(Near(middle, kSky), c.hides) << middle;
    if (!c.hides) {
        EXPECT_GT(middle.r, middle.b) << "the pink box, drawn again " << middle;
    }

    front.clearFlags = Camera::Clear::DepthOnly;
    occluder.SetEnabled(false);
    const Image plain = Draw();
    EXPECT_EQ(covered.rgba, plain.rgba) << "the covering must not change a pixel";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Occlusion,
    testing::Values(OcclusionCase{"Resting", true},
                    OcclusionCase{"FadedByItsGroup", false,
                                  [](Object& canvas, Object&, Occluder&) { canvas.Add<CanvasGroup>().alpha = 0.5f; }},
                    OcclusionCase{
                        "SeeThroughColour", false,
                        [](Object&, Object& panel, Occluder&) { panel.Get<Panel>()->color = kSky.WithAlpha(0.6f); }},
                    OcclusionCase{"Turned", false,
                                  [](Object&, Object& panel, Occluder&) {
                                      panel.transform.SetLocalEuler({0, 0, 8});
                                  }},
                    OcclusionCase{"InsetSwallowsIt", false, [](Object&, Object&, Occluder& o) { o.inset = 40; }},
                    // Its straight sides still hold the middle: the cross's wide arm covers it.
                    OcclusionCase{"SidesHoldTheMiddle", true,
                                  [](Object&, Object&, Occluder& o) {
                                      o.inset = 40;
                                      o.edge = 4;
                                  }},
                    OcclusionCase{"StillSliding",
                                  false,
                                  {},
                                  [](Object& panel) {
                                      panel.Get<RectTransform>()->anchoredPosition += Vec2{2, 0};
                                      panel.Get<RectTransform>()->Apply();
                                  }}),
    [](const testing::TestParamInfo<OcclusionCase>& info) { return std::string(info.param.name); });

// What lies wholly under a resting card is not even sent; what reaches past its edge still is.
TEST_F(Occlusion, ShapesWhollyUnderACardAreNotSent) {
    LookingAhead(Root("Camera"), Camera::Clear::SolidColor, 0);
    auto shape = [&](const char* name, Vec3 at) {
        Object& o = Root(name);
        o.transform.SetPosition(at);
        auto& mesh = o.Add<MeshRenderer>();
        mesh.mesh = Mesh::RoundedBox({1, 1, 1}, 0.2f);
        mesh.material = Material::Create(kPink, true);
        return &mesh;
    };
    shape("Under", {0, 0, 0});          // about 18 pixels across the screen's middle
    shape("AcrossTheEdge", {2, 0, 0});  // 36 pixels right of the middle
    Object& canvas = ScreenCanvas(Root("Canvas"));
    Panel& card = AddPanel(canvas, "Card", {120, 60, 76, 60}, kSky);  // its right edge at 196
    card.Host().Add<Occluder>();

    Draw();
    const Image covered = Draw();
    const int sent = Renderer::LastFrame().drawCalls;
    card.Host().Get<Occluder>()->SetEnabled(false);
    const Image plain = Draw();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, sent + 1) << "only the shape wholly under the card is left out";
    EXPECT_TRUE(covered.rgba == plain.rgba) << "and no pixel changes";
}

// A veil over the screen is drawn only around a resting card painted after it, which hides the rest; painted
// over the card, it is drawn whole. Either way no pixel changes.
TEST_F(Occlusion, VeilUnderACardIsDrawnOnlyAroundIt) {
    LookingAhead(Root("Camera"), Camera::Clear::SolidColor, 0);
    for (const bool veilFirst : {true, false}) {
        SCOPED_TRACE(veilFirst ? "veil under the card" : "veil over the card");
        Object& canvas = ScreenCanvas(Root("Canvas"));
        Panel& veil = AddPanel(canvas, "Veil", {0, 0, kWidth, kHeight}, kInk.WithAlpha(0.4f));
        Panel& card = AddPanel(canvas, "Card", {100, 50, 120, 80}, kSky);
        if (!veilFirst) veil.Host().SetAsLastSibling();
        card.Host().Add<Occluder>();

        Draw();
        const Image covered = Draw();
        const int triangles = Renderer::LastFrame().triangles;
        card.Host().Get<Occluder>()->SetEnabled(false);
        const Image plain = Draw();
        EXPECT_EQ(triangles, Renderer::LastFrame().triangles + (veilFirst ? 6 : 0)) << "four bands for the veil";
        EXPECT_TRUE(covered.rgba == plain.rgba) << "and no pixel changes";
        Destroy(canvas);
        Draw();
    }
}

// Pictures under a resting solid one are drawn only where they show, and the solid one's own middle replaces
// what lies under it rather than blending: its soft, clear corners still blend. The picture stays the same,
// to within the last step of a channel where a picture's part is sampled from its own corners.
TEST_F(Occlusion, SolidPicturesHideWhatLiesUnderThem) {
    LookingAhead(Root("Camera"), Camera::Clear::SolidColor, 0);
    // A round-cornered card: clear outside a circle at each corner, solid in the middle; and a striped picture.
    constexpr int kSide = 32, kCorner = 8;
    Image round(kSide, kSide, Color{1, 1, 1, 1});
    Image stripes(kSide, kSide, Color{1, 1, 1, 1});
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = std::max({0.f, kCorner - (x + 0.5f), (x + 0.5f) - (kSide - kCorner)});
            const float dy = std::max({0.f, kCorner - (y + 0.5f), (y + 0.5f) - (kSide - kCorner)});
            round.Set(x, y, Color{1, 1, 1, Clamp01(kCorner - std::sqrt(dx * dx + dy * dy))});
            stripes.Set(x, y, (x / 4 + y / 8) % 2 ? kPink : kSky.WithAlpha(0.7f));
        }
    const auto roundTexture = Texture::Create(round), stripesTexture = Texture::Create(stripes);
    auto picture = [](Object& parent, const char* name, Rect r, const std::shared_ptr<Texture>& texture, Color c) {
        auto& image = Element(parent, name, r).Add<RawImage>();
        image.texture = texture;
        image.color = c;
        return &image;
    };
    Object& canvas = ScreenCanvas(Root("Canvas"));
    AddPanel(canvas, "Veil", {0, 0, kWidth, kHeight}, kInk.WithAlpha(0.4f));
    picture(canvas, "Across", {60, 30, 90, 70}, stripesTexture, kPaper);  // reaches past the card's corner
    picture(canvas, "Under", {130, 70, 40, 30}, stripesTexture, kPaper);  // wholly under the card
    RawImage* card = picture(canvas, "Card", {100, 50, 120, 80}, roundTexture, kLemon);
    // On the card: a face of its own shape, itself solid, and a see-through badge over both.
    RawImage* face = picture(card->Host(), "Face", {10, 10, 100, 60}, roundTexture, kMint);
    AddPanel(card->Host(), "Badge", {80, 40, 60, 60}, kPink.WithAlpha(0.5f));
    // Each inset takes in the widest of its corners.
    card->Host().Add<Occluder>().inset = kCorner * 120.f / kSide;
    face->Host().Add<Occluder>().inset = kCorner * 100.f / kSide;
    // Along the straight sides both are solid from a texel and a half in: each then covers a cross.
    card->Host().Get<Occluder>()->edge = 1.5f * 120.f / kSide;
    face->Host().Get<Occluder>()->edge = 1.5f * 100.f / kSide;

    Draw();
    const Image covered = Draw();
    for (RawImage* solid : {card, face}) solid->Host().Get<Occluder>()->SetEnabled(false);
    const Image plain = Draw();
    int worst = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(covered.rgba[i]) - static_cast<int>(plain.rgba[i])));
    EXPECT_LE(worst, 1) << "the picture must stay the same";
}
