// Cameras put things where their maths says, in depth order, through their viewport.
#include "engine/render/camera.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

// An orthographicSize of 5 is half the view's height, which gives the 18 pixels per unit used
// below. The camera stands at z -10, so a point at z 0 has depth 10.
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
    // Screen y grows upwards, so world y -2 lands 36 pixels below the middle.
    EXPECT_NEAR(centre.y, kHeight / 2.f - 2 * 18, 0.01f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_TRUE(Near(Pixel(frame, int(centre.x), int(centre.y)), Color::Hex("#ff6fae")))
        << Pixel(frame, int(centre.x), int(centre.y));
    // The quad reaches 9 pixels either side of its centre, so 12 to the right is already
    // background.
    EXPECT_TRUE(Near(Pixel(frame, int(centre.x) + 12, int(centre.y)), Color::Hex("#fffaf0")));
    // The quad's left edge is 45 pixels right of the middle, so a quad drawn without its position
    // would show up here.
    EXPECT_TRUE(Near(Pixel(frame, kWidth / 2, kHeight / 2), Color::Hex("#fffaf0")));
}
