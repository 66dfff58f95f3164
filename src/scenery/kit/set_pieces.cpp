#include "scenery/kit/set_pieces.hpp"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenery/kit/motion.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float SHOP_HEIGHT = 2.4f;
constexpr float SHOP_DEPTH = 1.4f;
constexpr float STRIPE_WIDTH = 0.4f;
constexpr float SIGN_UNITS_PER_WORLD = 100;  // the sign's canvas is laid out at 100 units per world unit
// The largest piece of the pavement's and the road's flat faces, lit at their corners (FlatBlock), in world units:
// small enough that their gloss changes too little across one to be seen.
constexpr float STREET_TILE = 2.0f;

/// The triangles of `shape` whose three normals are one, and the others, as two meshes. A street's set is seen
/// from in front and above, so its faces straight down or back are left out (its rounded edges stay whole).
std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> SplitFlat(const Mesh& shape) {
    const auto turnedAway = [&](uint32_t k) { return shape.normals[k].y < -0.99f || shape.normals[k].z < -0.99f; };
    auto flat = std::make_shared<Mesh>(), curved = std::make_shared<Mesh>();
    std::vector<uint32_t> inFlat(shape.positions.size(), UINT32_MAX), inCurved(shape.positions.size(), UINT32_MAX);
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const uint32_t corners[] = {shape.indices[i], shape.indices[i + 1], shape.indices[i + 2]};
        if (turnedAway(corners[0]) && turnedAway(corners[1]) && turnedAway(corners[2])) continue;
        const Vec3 n = shape.normals[corners[0]];
        const bool isFlat = n == shape.normals[corners[1]] && n == shape.normals[corners[2]];
        Mesh& to = isFlat ? *flat : *curved;
        std::vector<uint32_t>& index = isFlat ? inFlat : inCurved;
        for (uint32_t k : corners) {
            if (index[k] == UINT32_MAX) {
                index[k] = static_cast<uint32_t>(to.positions.size());
                to.positions.push_back(shape.positions[k]);
                to.normals.push_back(shape.normals[k]);
                to.uvs.push_back(shape.uvs[k]);
            }
            to.indices.push_back(index[k]);
        }
    }
    return {flat, curved};
}

/// A disc facing the camera: a short cylinder turned onto its side.
Object& Disc(Object& parent, const char* name, float radius, Color colour, Vec3 at) {
    Object& o = Block(parent, name, Mesh::Cylinder(radius, 0.06f), colour, at);
    o.transform.SetLocalEuler({90, 0, 0});
    return o;
}

void Sign(Object& shop, const ShopFrontLook& look, float y, float front) {
    const ToneColours& c = Colours(look.tone);
    const float plateWidth = std::min(look.width * 0.72f, 2.6f);
    // A pill of the shop's deepest colour in a white rim, with white words: readable on any front.
    Block(shop, "SignRim", Mesh::RoundedBox({plateWidth + 0.12f, 0.58f, 0.08f}, 0.28f, 6), Paper(), {0, y, front});
    Block(shop, "Sign", Mesh::RoundedBox({plateWidth, 0.46f, 0.1f}, 0.22f, 6), c.shade, {0, y, front + 0.02f});

    // The words stand on a small world canvas just in front of the plate.
    Object& canvasObject = shop.AddChild("SignWords");
    canvasObject.transform.SetLocalPosition({0, y, front + 0.09f});
    canvasObject.transform.SetLocalEuler({0, 180, 0});  // the canvas faces -z; turn it to the street
    canvasObject.transform.SetLocalScale(Vec3{1 / SIGN_UNITS_PER_WORLD});
    canvasObject.Add<Canvas>().mode = Canvas::Mode::World;
    auto& rect = canvasObject.Add<RectTransform>();
    rect.sizeDelta = {plateWidth * SIGN_UNITS_PER_WORLD, 46};
    Object& words = canvasObject.AddChild("Title");
    words.Add<RectTransform>().Stretch();
    auto& text = words.Add<Text>();
    text.text = look.title;
    text.fontSize = 30;
    text.autoSize = true;
    text.minSize = 16;
    text.maxSize = 30;
    text.alignment = TextAlign::Center;
    text.color = Paper();
}

void Awning(Object& shop, const ShopFrontLook& look, float y, float front) {
    const ToneColours& c = Colours(look.tone);
    const int stripes = std::max(3, static_cast<int>(std::lround(look.width / STRIPE_WIDTH)));
    const float stripe = look.width / static_cast<float>(stripes);
    Object& awning = shop.AddChild("Awning");
    awning.transform.SetLocalPosition({0, y, front + 0.22f});
    awning.transform.SetLocalEuler({-28, 0, 0});  // leaning out over the pavement
    for (int i = 0; i < stripes; ++i) {
        const Color colour = i % 2 == 0 ? c.main : Paper();
        const float x = (static_cast<float>(i) + 0.5f) * stripe - look.width / 2;
        Block(awning, "Stripe", Mesh::RoundedBox({stripe, 0.52f, 0.08f}, 0.03f, 2), colour, {x, 0, 0});
        Disc(awning, "Scallop", stripe / 2, colour, {x, -0.26f, 0});
    }
}

void Window(Object& shop, const ShopFrontLook& look, float front) {
    const ToneColours& c = Colours(look.tone);
    // The window is on the screen's left, the door on its right: screen right is -x here.
    const float x = look.width * 0.17f;
    const float w = look.width * 0.5f;
    Block(shop, "WindowFrame", Mesh::RoundedBox({w, 0.9f, 0.06f}, 0.14f, 4), Paper(), {x, 0.95f, front});
    Block(shop, "WindowGlass", Mesh::RoundedBox({w - 0.14f, 0.76f, 0.06f}, 0.1f, 4), Colours(Tone::Sky).tint,
          {x, 0.95f, front + 0.01f});
    Block(shop, "Shelf", Mesh::RoundedBox({w - 0.2f, 0.05f, 0.12f}, 0.02f, 2), c.shade, {x, 0.66f, front + 0.05f});
    const int count = static_cast<int>(look.goods.size());
    for (int i = 0; i < count; ++i) {
        const float gx = x + (static_cast<float>(i) - (count - 1) / 2.f) * (w - 0.3f) / std::max(count, 1) * -1;
        Cutout(shop, "Goods", look.goods[i], {gx, 0.95f, front + 0.06f}, 0.42f);
    }
}

void Door(Object& shop, const ShopFrontLook& look, float front) {
    const ToneColours& c = Colours(look.tone);
    const float x = -look.width * 0.3f;
    Block(shop, "DoorFrame", Mesh::RoundedBox({0.74f, 1.36f, 0.06f}, 0.1f, 4), Paper(), {x, 0.68f, front});
    Block(shop, "Door", Mesh::RoundedBox({0.6f, 1.24f, 0.08f}, 0.08f, 4), c.shade, {x, 0.64f, front + 0.01f});
    Disc(shop, "DoorWindow", 0.16f, Paper(), {x, 0.98f, front + 0.06f});
    Block(shop, "Knob", Mesh::Sphere(0.045f), Colours(Tone::Lemon).main, {x - 0.2f, 0.58f, front + 0.08f});
}
}  // namespace

Object& Block(Object& parent, const std::string& name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(colour);
    return o;
}

Object& FlatBlock(Object& parent, const std::string& name, Vec3 size, float radius, int segments, float tile,
                  Color colour, Vec3 at) {
    const auto [flat, curved] = SplitFlat(*Mesh::RoundedBox(size, radius, segments, tile));
    Object& o = Block(parent, name, flat, colour, at);
    o.Get<MeshRenderer>()->material->glossAtCorners = true;
    if (!curved->indices.empty()) Block(o, "Edges", curved, colour, Vec3{0});
    return o;
}

void MergeSolids(Object& root) {
    if (StaticBatch::Combine(root) == 0) return;
    // The merge keeps what it needs to build itself coarser; the switched-off parts need their shapes no more.
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>(true))
        if (!r->Enabled()) r->mesh.reset();
}

Object& ShopFront(Object& parent, const ShopFrontLook& look, Vec3 at) {
    const ToneColours& c = Colours(look.tone);
    Object& shop = parent.AddChild(look.name);
    shop.transform.SetLocalPosition(at);
    const float front = SHOP_DEPTH / 2;
    // Made from the street inwards: merged into one mesh below, its parts are drawn in this order, and what
    // stands in front is then drawn before what it hides.
    Awning(shop, look, SHOP_HEIGHT - 0.85f, front);
    Sign(shop, look, SHOP_HEIGHT - 0.42f, front);
    Block(shop, "Cornice", Mesh::RoundedBox({look.width + 0.24f, 0.32f, SHOP_DEPTH + 0.2f}, 0.15f, 5), c.tint,
          {0, SHOP_HEIGHT + 0.12f, 0});
    Window(shop, look, front);
    Door(shop, look, front);
    Block(shop, "Side", Mesh::RoundedBox({0.14f, SHOP_HEIGHT, SHOP_DEPTH}, 0.06f, 3), c.shade,
          {look.width / 2 - 0.04f, SHOP_HEIGHT / 2, -0.02f});
    Block(shop, "Body", Mesh::RoundedBox({look.width, SHOP_HEIGHT, SHOP_DEPTH}, 0.1f, 4), c.main,
          {0, SHOP_HEIGHT / 2, 0});
    if (!look.topper.empty()) {
        Object& topper = Cutout(shop, "Topper", look.topper, {0, SHOP_HEIGHT + 0.95f, 0}, 1.5f);
        topper.Add<Bob>(0.08f, 1.6f, at.x);
    }
    MergeSolids(shop);
    return shop;
}

Object& Cloud(Object& parent, Vec3 at, float size) {
    Object& cloud = parent.AddChild("Cloud");
    cloud.transform.SetLocalPosition(at);
    cloud.transform.SetLocalScale({size, size * 0.62f, size * 0.5f});
    const Color white = Paper();
    Block(cloud, "Puff", Mesh::Sphere(0.55f), white, {-0.55f, -0.05f, 0});
    Block(cloud, "Puff", Mesh::Sphere(0.75f), white, {0, 0.18f, 0});
    Block(cloud, "Puff", Mesh::Sphere(0.5f), white, {0.6f, -0.08f, 0});
    cloud.Add<Drift>(0.18f, -14.f, 14.f);
    return cloud;
}

Object& Tree(Object& parent, Vec3 at, float height) {
    Object& tree = parent.AddChild("Tree");
    tree.transform.SetLocalPosition(at);
    const float trunk = height * 0.4f;
    Block(tree, "Trunk", Mesh::Cylinder(height * 0.07f, trunk), Color::Hex("#c98a5e"), {0, trunk / 2, 0});
    const Color leaf = Leaf();
    Block(tree, "Leaves", Mesh::Sphere(height * 0.3f), leaf, {0, trunk + height * 0.22f, 0});
    Block(tree, "Leaves", Mesh::Sphere(height * 0.22f), leaf, {height * 0.2f, trunk + height * 0.08f, 0.05f});
    Block(tree, "Leaves", Mesh::Sphere(height * 0.22f), leaf, {-height * 0.2f, trunk + height * 0.1f, 0.05f});
    return tree;
}

Object& Hills(Object& parent, float width, float z) {
    Object& hills = parent.AddChild("Hills");
    const Color far = Color::Hex("#9fe3a8");
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2) * width / 4.5f;
        Object& hill = Block(hills, "Hill", Mesh::Sphere(3.2f, 32), far, {x, -1.2f, z - (i % 2) * 1.5f});
        hill.transform.SetLocalScale({1.4f, 0.8f, 0.6f});
    }
    return hills;
}

Object& Street(Object& parent, float width) {
    Object& street = parent.AddChild("Street");
    FlatBlock(street, "Pavement", {width, 0.3f, 3.2f}, 0.1f, 3, STREET_TILE, Colours(Tone::Peach).tint,
              {0, -0.15f, 1.4f});
    Block(street, "Kerb", Mesh::RoundedBox({width, 0.34f, 0.3f}, 0.12f, 3), Colours(Tone::Peach).main,
          {0, -0.13f, 3.05f});
    FlatBlock(street, "Road", {width, 0.3f, 3.0f}, 0.08f, 2, STREET_TILE, Colours(Tone::Grape).tint, {0, -0.3f, 4.6f});
    for (float x = -width / 2 + 1; x < width / 2; x += 2.2f)
        Block(street, "Dash", Mesh::RoundedBox({1.1f, 0.04f, 0.16f}, 0.06f, 2), Paper(), {x, -0.14f, 4.6f});
    return street;
}

Object& Cutout(Object& parent, const std::string& name, const std::string& picture, Vec3 at, float height) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& sprite = o.Add<SpriteRenderer>();
    sprite.sprite = Sprites::Get(picture);
    const float pictureHeight =
        sprite.sprite && sprite.sprite->size.y > 0 ? sprite.sprite->size.y / sprite.sprite->pixelsPerUnit : 1.f;
    o.transform.SetLocalScale(Vec3{height / pictureHeight});
    o.transform.SetLocalEuler({0, 180, 0});  // sprites face -z; turn them to the street
    return o;
}

}  // namespace knickets::kit
