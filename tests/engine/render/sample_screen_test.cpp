// Writes sample_screen.png: a small scene with every kind of drawing, for a person to look at.
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/text.hpp"
#include "ui_fixture.hpp"

using namespace engine;

namespace {

// Builds a toy street from props, a sticker, sparkles and labels, renders it once and saves the
// frame. No pixel is compared, so the test passes once the display opens and the PNG is written.
// Prop and Label attach a child to the parent they are given and return its component for further
// changes, while Sticker paints its own texture.
MeshRenderer& Prop(Object& parent, const std::string& name, std::shared_ptr<Mesh> mesh, const char* color, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(Color::Hex(color));
    return r;
}

Text& Label(Object& canvas, const std::string& name, Rect r, const std::string& words, float size) {
    Object& o = Element(canvas, name, r);
    auto& t = o.Add<Text>();
    t.text = words;
    t.fontSize = size;
    t.alignment = TextAlign::Center;
    t.color = Color::Hex("#fffaf0");
    t.outlineWidth = 5;
    t.outlineColor = Color::Hex("#4a2560");
    t.shadow = true;
    return t;
}

/// A round sticker: a lemon disc with a white rim, made in code so the sample needs no files.
SpriteRef Sticker() {
    constexpr int kSize = 128;
    Image image(kSize, kSize, Color{1, 1, 1, 0});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the disc's centre to the pixel's centre, as a share of the 64-pixel
            // radius. Corner pixels reach about 1.4 and keep the transparent background.
            const float d = glm::length(Vec2{x + 0.5f - kSize / 2.f, y + 0.5f - kSize / 2.f}) / (kSize / 2.f);
            if (d > 1) continue;
            // From the outside in: the pale rim, a darker ring from 0.72 to 0.82, then the lemon
            // middle.
            const Color c =
                d > 0.82f ? Color::Hex("#fffaf0") : (d > 0.72f ? Color::Hex("#e0a11c") : Color::Hex("#ffd04a"));
            // Alpha falls from 1 at d = 0.975 to 0 at d = 1, which softens the outermost 1.6
            // pixels of the edge.
            image.Set(x, y, c.WithAlpha(Clamp01((1 - d) * 40)));
        }
    // At 128 pixels per unit the 128-pixel image is one world unit wide.
    return Sprites::FromTexture(Texture::Create(image), 128);
}

}  // namespace

using SampleScreen = RenderTest;

TEST_F(SampleScreen, WritesALookingPicture) {
    Display::Close();
    ASSERT_TRUE(Display::Open({1280, 720, false, "Knickets sample"}));

    Object& cameraObject = Root("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = Color::Hex("#d5efff");
    camera.fieldOfView = 40;
    cameraObject.transform.SetPosition({0, 3.2f, -9});
    cameraObject.transform.LookAt({0, 1.2f, 0});
    Object& sun = Root("Sun");
    sun.Add<Light>();
    // The pitch of 50 tips the light downwards, and the yaw of -30 turns it from over the camera's
    // right shoulder towards the left.
    sun.transform.SetEuler({50, -30, 0});

    Object& set = Root("Set");
    // The ground's top lies at y = 0, so whatever stands on it is placed at half its own height:
    // the shop, 2.4 high, sits at 1.2.
    Prop(set, "Ground", Mesh::RoundedBox({14, 0.6f, 8}, 0.3f), "#d2f7ea", {0, -0.3f, 1});
    Prop(set, "Shop", Mesh::RoundedBox({3, 2.4f, 2}, 0.35f, 6), "#ff6fae", {-1.6f, 1.2f, 1.5f});
    Prop(set, "Roof", Mesh::RoundedBox({3.4f, 0.5f, 2.4f}, 0.25f, 6), "#ffd6e8", {-1.6f, 2.65f, 1.5f});
    // The shop's front is at z = 0.5 and the door's at 0.35, so the door stands out instead of
    // being buried in the wall.
    Prop(set, "Door", Mesh::RoundedBox({0.9f, 1.4f, 0.2f}, 0.12f, 4), "#a980f0", {-1.6f, 0.7f, 0.45f});
    Prop(set, "Tower", Mesh::Cylinder(0.7f, 2.2f), "#56c2ff", {2.2f, 1.1f, 2});
    Prop(set, "Dome", Mesh::Sphere(0.75f), "#d5efff", {2.2f, 2.25f, 2});
    Prop(set, "Bollard", Mesh::Capsule(0.25f, 1.1f), "#ffd04a", {0.6f, 0.55f, -0.6f});
    Object& blob = set.AddChild("BollardShadow");
    // Same position as the bollard, which must be matched by hand if either moves.
    blob.transform.SetLocalPosition({0.6f, 0.55f, -0.6f});
    blob.Add<BlobShadow>().size = {0.9f, 0.9f};

    Object& sticker = Root("Sticker");
    sticker.transform.SetPosition({3.6f, 0.8f, -1});
    sticker.transform.SetEuler({0, 0, 0});
    sticker.Add<SpriteRenderer>().sprite = Sticker();
    Object& sparkles = Root("Sparkles");
    sparkles.transform.SetPosition({-1.6f, 2.9f, 1.5f});
    auto& fx = sparkles.Add<ParticleSystem>();
    fx.startColor = {Color::Hex("#ffd04a"), Color::Hex("#fffaf0")};
    fx.startSize = {0.15f, 0.35f};
    fx.startSpeed = {1, 2};
    fx.gravityModifier = 0.1f;
    fx.shapeAngle = 40;
    fx.rateOverTime = 30;
    // Runs 1.5 seconds before the only frame, time for about 45 particles at 30 a second.
    for (int i = 0; i < 90; ++i) fx.Simulate(1 / 60.f);

    Object& canvas = Root("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Label(canvas, "Title", {240, 560, 800, 120}, "Pipwick <color=#ffd04a>Sweets</color>", 84);
    Label(canvas, "Japanese", {80, 60, 460, 110}, "こんにちは", 64);
    Label(canvas, "Chinese", {760, 60, 440, 110}, "你好", 64);

    const Image frame = Draw();
    ASSERT_TRUE(frame.SavePng("sample_screen.png"));
    Display::Close();
}
