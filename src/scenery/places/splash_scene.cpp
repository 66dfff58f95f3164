#include "scenery/places/splash_scene.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr float BOB_HEIGHT = 0.12f;  // world units
constexpr float BOB_SPEED = 2.2f;    // radians per second

/// Bobs a prop gently up and down, each at its own phase, so the street feels alive.
class Bob : public Component {
public:
    explicit Bob(float phase) : phase_(phase) {}
    void Start() override { base_ = Xform().LocalPosition(); }
    void Update() override {
        const float lift = BOB_HEIGHT * (0.5f + 0.5f * std::sin(Time::RealNow() * BOB_SPEED + phase_));
        Xform().SetLocalPosition(base_ + Vec3{0, lift, 0});
    }

private:
    float phase_;
    Vec3 base_{0};
};

Object& Prop(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, const char* colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(Color::Hex(colour));
    return o;
}

/// A little shop: a rounded body, a roof band and a door.
void Shop(Object& street, const char* name, Vec3 at, const char* body, const char* roof, float phase) {
    Object& shop = street.AddChild(name);
    shop.transform.SetLocalPosition(at);
    Prop(shop, "Body", Mesh::RoundedBox({2.2f, 1.9f, 1.6f}, 0.3f, 6), body, {0, 0.95f, 0});
    Prop(shop, "Roof", Mesh::RoundedBox({2.5f, 0.4f, 1.9f}, 0.2f, 6), roof, {0, 2.05f, 0});
    Prop(shop, "Door", Mesh::RoundedBox({0.7f, 1.1f, 0.15f}, 0.1f, 4), "#fffaf0", {0.45f, 0.55f, -0.8f});
    Prop(shop, "Window", Mesh::RoundedBox({0.8f, 0.6f, 0.12f}, 0.1f, 4), "#d5efff", {-0.45f, 1.05f, -0.8f});
    Prop(shop, "Topper", Mesh::Sphere(0.38f), roof, {0, 2.7f, 0}).Add<Bob>(phase);
}

void Label(Object& canvas, const char* name, Vec2 anchor, Vec2 size, const char* words, float fontSize) {
    Object& o = canvas.AddChild(name);
    auto& rect = o.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    auto& text = o.Add<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = TextAlign::Center;
    text.color = Color::Hex("#fffaf0");
    text.outlineWidth = fontSize / 14;
    text.outlineColor = Color::Hex("#4a2560");
    text.shadow = true;
}
}  // namespace

void BuildSplashScene(Scene& scene) {
    Object& cameraObject = scene.CreateRoot("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = Color::Hex("#56c2ff");
    camera.fieldOfView = 38;
    cameraObject.transform.SetPosition({0, 3.4f, -11});
    cameraObject.transform.LookAt({0, 1.6f, 0});
    scene.CreateRoot("Sun").Add<Light>();
    scene.Root(scene.RootCount() - 1).transform.SetEuler({50, -30, 0});

    Object& street = scene.CreateRoot("Street");
    Prop(street, "Pavement", Mesh::RoundedBox({16, 0.5f, 5}, 0.25f), "#ffe1cf", {0, -0.25f, 0.5f});
    Prop(street, "Road", Mesh::RoundedBox({16, 0.3f, 2.6f}, 0.15f), "#e9dcff", {0, -0.35f, -3});
    Shop(street, "Bakery", {-3.6f, 0, 1.2f}, "#ff6fae", "#ffd6e8", 0.0f);
    Shop(street, "Homewares", {0, 0, 1.6f}, "#4fd6b0", "#d2f7ea", 2.1f);
    Shop(street, "Sweets", {3.6f, 0, 1.2f}, "#ffd04a", "#fff3c4", 4.2f);

    Object& canvas = scene.CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Label(canvas, "Title", {0.5f, 0.8f}, {900, 180}, "Knickets", 140);
    Label(canvas, "Loading", {0.5f, 0.1f}, {600, 80}, "Loading…", 44);
}

}  // namespace knickets::scenery
