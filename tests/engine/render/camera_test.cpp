// Cameras put things where their maths says, in depth order, through their viewport.
#include "engine/render/camera.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

Camera& OrthoCamera(Object& o, float size = 5) {
    auto& camera = o.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = size;
    camera.backgroundColor = Color::Hex("#fffaf0");
    o.transform.SetPosition({0, 0, -10});
    return camera;
}

MeshRenderer& FlatQuad(Object& o, Color color, Vec2 size = {1, 1}) {
    auto& r = o.Add<MeshRenderer>();
    r.mesh = Mesh::Quad(size);
    r.material = Material::Create(color, false);
    return r;
}

}  // namespace

using CameraDraw = RenderTest;

TEST_F(CameraDraw, QuadLandsWhereWorldToScreenSays) {
    Camera& camera = OrthoCamera(Root("Camera"));
    Object& quad = Root("Quad");
    FlatQuad(quad, Color::Hex("#ff6fae"));
    quad.transform.SetPosition({3, -2, 0});

    const Image frame = Draw();
    const Vec3 centre = camera.WorldToScreen({3, -2, 0});
    // 10 world units of height over 180 pixels: the quad is 18 pixels across.
    EXPECT_NEAR(centre.x, kWidth / 2.f + 3 * 18, 0.01f);
    EXPECT_NEAR(centre.y, kHeight / 2.f - 2 * 18, 0.01f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_TRUE(Near(Pixel(frame, int(centre.x), int(centre.y)), Color::Hex("#ff6fae")))
        << Pixel(frame, int(centre.x), int(centre.y));
    EXPECT_TRUE(Near(Pixel(frame, int(centre.x) + 12, int(centre.y)), Color::Hex("#fffaf0")));
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2, kHeight / 2), Color::Hex("#fffaf0")));
}

TEST_F(CameraDraw, ScreenAndWorldRoundTripForBothProjections) {
    Object& eye = Root("Camera");
    Camera& camera = eye.Add<Camera>();
    eye.transform.SetPosition({1, 2, -8});
    eye.transform.SetEuler({10, 20, 0});
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho);
        camera.orthographic = ortho;
        for (Vec3 world : {Vec3{0, 0, 0}, Vec3{2, -1, 3}, Vec3{-3, 4, 10}}) {
            const Vec3 screen = camera.WorldToScreen(world);
            const Vec3 back = camera.ScreenToWorld(screen);
            EXPECT_NEAR(glm::distance(back, world), 0, 1e-3f);
            const Ray ray = camera.ScreenPointToRay(Vec2(screen));
            const Vec3 onRay = ray.At(glm::dot(world - ray.origin, ray.direction));
            EXPECT_NEAR(glm::distance(onRay, world), 0, 1e-3f) << "the ray passes through the point";
        }
    }
}

TEST_F(CameraDraw, StreetCameraLookingAlongMinusZHasMinusXOnTheRight) {
    Object& eye = Root("Camera");
    Camera& camera = eye.Add<Camera>();
    eye.transform.SetPosition({0, 0, 10});
    eye.transform.SetEuler({0, 180, 0});
    EXPECT_GT(camera.WorldToScreen({-1, 0, 0}).x, kWidth / 2.f);
    EXPECT_GT(camera.WorldToScreen({0, 1, 0}).y, kHeight / 2.f);
    EXPECT_NEAR(camera.WorldToScreen({0, 0, 0}).z, 10, 1e-4f);
}

TEST_F(CameraDraw, DepthOrderAndViewportRectsSplitTheScreen) {
    Object& left = Root("Left");
    Camera& a = OrthoCamera(left);
    a.rect = {0, 0, 0.5f, 1};
    a.backgroundColor = palette::kPink;
    a.depth = 1;
    Object& full = Root("Full");
    Camera& b = OrthoCamera(full);
    b.backgroundColor = palette::kSky;
    b.depth = 0;  // drawn first, then the left half over it
    const Image frame = Draw();
    EXPECT_TRUE(Near(Pixel(frame, 40, 90), palette::kPink));
    EXPECT_TRUE(Near(Pixel(frame, 280, 90), palette::kSky));
    EXPECT_NEAR(a.Aspect(), 160.f / 180.f, 1e-5f);
    EXPECT_NEAR(a.WorldToScreen({0, 0, 0}).x, 80, 1e-3f);
}

TEST_F(CameraDraw, CaptureReadsBackOnlyThisCamerasPartOfTheScreen) {
    Camera& camera = OrthoCamera(Root("Camera"));
    camera.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    camera.backgroundColor = palette::kMint;
    Object& quad = Root("Quad");
    FlatQuad(quad, palette::kPink, {2, 2});
    const Image part = camera.Capture(false);
    EXPECT_EQ(part.width, kWidth / 2);
    EXPECT_EQ(part.height, kHeight / 2);
    EXPECT_TRUE(Near(part.At(part.width / 2, part.height / 2), palette::kPink));
    EXPECT_TRUE(Near(part.At(2, 2), palette::kMint));
}
