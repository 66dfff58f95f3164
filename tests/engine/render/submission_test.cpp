// How a frame is handed to the rasteriser: when it is flushed on the way, and which uniforms are sent again,
// must never change a pixel of what it shows.
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "ui_fixture.hpp"

using namespace engine;
using namespace palette;

namespace {

class Submission : public RenderTest {
protected:
    void TearDown() override {
        gpu::Flushing() = saved_;
        RenderTest::TearDown();
    }

    Camera& Eye(const std::string& name, Vec3 at, Rect rect, float depth) {
        Object& o = Root(name);
        auto& camera = o.Add<Camera>();
        camera.rect = rect;
        camera.depth = depth;
        camera.backgroundColor = kPaper;
        o.transform.SetPosition(at);
        return camera;
    }

    static void Shape(Object& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 at) {
        auto& r = o.Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = std::move(material);
        o.transform.SetPosition(at);
    }

    /// Lit and unlit, textured and plain, solid and see-through meshes, sprites, a world canvas and a screen
    /// canvas, seen by two cameras side by side and one drawing into a texture.
    void BuildScene() {
        Root("Sun").Add<Light>().Xform().SetEuler({30, 60, 0});
        Eye("Left", {0, 0, -8}, {0, 0, 0.5f, 1}, 0);
        Eye("Right", {3, 1, -7}, {0.5f, 0, 0.5f, 1}, 1).backgroundColor = kSky;
        Camera& offscreen = Eye("Offscreen", {0, 0, -6}, {0, 0, 1, 1}, -1);
        offscreen.targetTexture = RenderTexture::Create(64, 64);
        auto checks = Texture::Create(Image(8, 8, kLemon));
        for (int i = 0; i < 12; ++i) {
            const Vec3 at{-3.f + (i % 4) * 2, -1.5f + (i / 4) * 1.5f, static_cast<float>(i % 3)};
            auto material = Material::Create(i % 2 ? kPink : kSky, i % 3 != 0);
            if (i % 4 == 1) material->texture = checks;
            if (i % 5 == 2) material->color.a = 0.6f;
            Object& o = Root("Shape" + std::to_string(i));
            Shape(o, i % 2 ? Mesh::RoundedBox({1.2f, 1.2f, 1.2f}, 0.3f) : Mesh::Quad({1.4f, 1.4f}), material, at);
        }
        for (int i = 0; i < 3; ++i) {
            Object& o = Root("Sprite" + std::to_string(i));
            o.transform.SetPosition({-1.f + i, 1.f, -1});
            auto& r = o.Add<SpriteRenderer>();
            r.sprite = Sprites::FromTexture(Texture::Create(Image(40, 40, kMint.WithAlpha(0.7f))));
            r.sortingOrder = i;
        }
        Object& world = Root("WorldCanvas");
        world.Add<Canvas>().mode = Canvas::Mode::World;
        world.Add<RectTransform>().sizeDelta = {2, 1};
        world.transform.SetPosition({0, -2, 0});
        AddPanel(world, "Sign", {0, 0, 1, 0.5f}, kInk);
        Object& screen = ScreenCanvas(Root("Canvas"));
        AddPanel(screen, "Card", {20, 20, 80, 40}, kLemon.WithAlpha(0.8f));
    }

    gpu::FlushRule saved_ = gpu::Flushing();
};

}  // namespace

TEST_F(Submission, FlushingOnTheWayLeavesTheFrameAsItWas) {
    BuildScene();
    gpu::Flushing() = {};
    const Image whole = Draw();
    const gpu::FlushRule rules[] = {{1, 0, false}, {3, 0, false}, {0, 50, false}, {0, 0, true}, {2, 40, true}};
    for (const gpu::FlushRule& rule : rules) {
        gpu::Flushing() = rule;
        const Image flushed = Draw();
        EXPECT_TRUE(flushed.rgba == whole.rgba) << "every " << rule.draws << " draws, " << rule.triangles
                                                << " triangles, after the opaque pass " << rule.afterOpaque;
    }
}

// The view and the light are sent once for a run of meshes: each camera still draws with its own, and a
// light that moves between frames shows.
TEST_F(Submission, EachCameraAndEachFrameDrawWithTheirOwnViewAndLight) {
    BuildScene();
    const Image first = Draw();
    Camera* right = FindObject("Right")->Get<Camera>();
    const Image rightAlone = right->Capture();
    const Rect r = right->PixelRect();
    for (int y = 0; y < static_cast<int>(r.height); y += 7)
        for (int x = 0; x < static_cast<int>(r.width); x += 5) {
            const Color inFrame = Pixel(first, static_cast<int>(r.x) + x, static_cast<int>(r.y) + y);
            const Color alone = rightAlone.At(x, rightAlone.height - 1 - y);
            ASSERT_EQ(PackColor(inFrame), PackColor(alone)) << x << ", " << y;
        }

    Transform& sun = FindObject("Sun")->transform;
    sun.SetEuler({30, -60, 0});
    const Image moved = Draw();
    EXPECT_TRUE(moved.rgba != first.rgba) << "the light's new direction reaches the meshes";
    sun.SetEuler({30, 60, 0});
    EXPECT_TRUE(Draw().rgba == first.rgba) << "and back again";
}
