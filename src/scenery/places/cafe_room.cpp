#include "scenery/places/cafe_room.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "scenery/kit/furniture.hpp"
#include "scenery/kit/motion.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace cafe_room {
constexpr float WIDTH = 50;
constexpr float DEPTH = 22;
constexpr float WALL_HEIGHT = 17;
constexpr float BACK_Z = -11.3f;
constexpr float PLANK = 2.5f;
// The room's flat faces are lit at their corners (Material::glossAtCorners), in tiles no larger than these: the
// floor's sheen changes across the room, the walls' hardly at all.
constexpr float FLOOR_TILE = 2.5f;
constexpr float WALL_TILE = 4;

using kit::Block;

BoxCollider& Solid(Object& o, Vec3 size, Vec3 centre) {
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(centre);
    return box;
}

// What is fixed to the floor and the walls never moves, so it is drawn as two meshes. Both go after all else that
// is solid, whatever their middles' distance, since all else stands on them or hangs on them: the depth test then
// spares the pixels it hides. The wall's trim (rail, skirting, windows and what hangs there) is rounded, and goes
// before the backdrop it hangs on: the walls, the wallpaper, the floor and its planks, all flat faces in tiles and
// so lit at their corners. Within a merge its pieces draw in the order they were made, front first.
constexpr int TRIM_ORDER = 1;
constexpr int BACKDROP_ORDER = 2;

/// Draws the solid pieces under `root` as one mesh, at `order` among the other solid things.
void MergeAt(Object& root, int order) {
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>(true)) r->sortingOrder = order;
    kit::MergeSolids(root);
}

/// A flat face of the room, lit at its corners: a plain box in tiles no larger than `tile`.
Object& Flat(Object& parent, const char* name, Vec3 size, float tile, Color colour, Vec3 at) {
    Object& o = Block(parent, name, Mesh::RoundedBox(size, 0, 1, tile), colour, at);
    o.Get<MeshRenderer>()->material->glossAtCorners = true;
    return o;
}

/// A floor or a wall: solid, a plain box.
Object& Backdrop(Object& parent, const char* name, Vec3 size, float tile, Color colour, Vec3 at) {
    Object& o = Flat(parent, name, size, tile, colour, at);
    Solid(o, size, Vec3{0});
    return o;
}

/// A copy of `shape` in which each triangle is lit as one flat face. A plank's rounded edges are thinner than a
/// pixel, so it looks the same, and the planks then join the floor and the walls in the flat-lit mesh. Its
/// underside, on the floor, is never seen and left out.
std::shared_ptr<Mesh> LitFlat(const Mesh& shape) {
    auto flat = std::make_shared<Mesh>();
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const uint32_t corners[] = {shape.indices[i], shape.indices[i + 1], shape.indices[i + 2]};
        const Vec3 a = shape.positions[corners[0]], b = shape.positions[corners[1]], c = shape.positions[corners[2]];
        const Vec3 across = glm::cross(b - a, c - a);
        if (glm::length(across) <= 0) continue;
        Vec3 n = Normalized(across);
        Vec3 smooth{0};  // the shape's own normals say which way is out
        for (uint32_t k : corners) smooth += shape.normals[k];
        if (glm::dot(n, smooth) < 0) n = -n;
        if (n.y < -0.5f) continue;
        for (uint32_t k : corners) {
            flat->indices.push_back(static_cast<uint32_t>(flat->positions.size()));
            flat->positions.push_back(shape.positions[k]);
            flat->normals.push_back(n);
            flat->uvs.push_back(k < shape.uvs.size() ? shape.uvs[k] : Vec2{0});
        }
    }
    return flat;
}

/// Planks in two warm tones, run from the front to the back, on a floor whose middle is the origin of `floor`.
void Planks(Object& floor) {
    const std::shared_ptr<Mesh> plank =
        LitFlat(*Mesh::RoundedBox({PLANK - 0.12f, 0.04f, DEPTH - 0.2f}, 0.02f, 1, FLOOR_TILE));
    int i = 0;
    for (float x = -WIDTH / 2 + PLANK / 2; x < WIDTH / 2; x += PLANK, ++i)
        Block(floor, "Plank", plank, i % 2 ? Color::Hex("#f2c9a0") : Color::Hex("#e9b98c"), {x, 0, 0})
            .Get<MeshRenderer>()
            ->material->glossAtCorners = true;
}

void Window(Object& wall, float x) {
    Object& window = wall.AddChild("Window");
    window.transform.SetLocalPosition({x, 9.5f - WALL_HEIGHT / 2, 0.35f});  // on the wall, whose middle is its origin
    Block(window, "Sill", Mesh::RoundedBox({7, 0.35f, 0.9f}, 0.12f), kit::Colours(Tone::Pink).shade, {0, -2.8f, 0.35f});
    for (float side : {-1.f, 1.f}) {
        Object& curtain = Block(window, "Curtain", Mesh::RoundedBox({1.4f, 5.9f, 0.3f}, 0.5f),
                                kit::Colours(Tone::Mint).main, {side * 3.3f, -0.1f, 0.3f});
        curtain.transform.SetLocalEuler({0, 0, side * -3});
    }
    for (const Vec3 puff : {Vec3{0.6f, 1.2f, 0.3f}, Vec3{1.3f, 1.4f, 0.3f}, Vec3{1.9f, 1.15f, 0.3f}})
        Block(window, "Cloud", Mesh::Sphere(0.55f), kit::Paper(), puff).transform.SetLocalScale({1, 0.7f, 0.4f});
    Block(window, "Bar", Mesh::RoundedBox({0.25f, 4.6f, 0.35f}, 0.1f), kit::Paper(), {0, 0, 0.08f});
    Block(window, "Bar", Mesh::RoundedBox({5.6f, 0.25f, 0.35f}, 0.1f), kit::Paper(), {0, 0, 0.08f});
    Block(window, "Sky", Mesh::RoundedBox({5.6f, 4.6f, 0.3f}, 0.4f), kit::SkyBlue(), {0, 0, 0.05f});
    Block(window, "Frame", Mesh::RoundedBox({6.4f, 5.4f, 0.3f}, 0.5f), kit::Paper(), Vec3{0});
}

/// Little flags in the six tones, strung along the top of the wall in two swags.
void Bunting(Object& wall) {
    constexpr int FLAGS = 22;
    constexpr float TOP = WALL_HEIGHT / 2 - 3.6f, SAG = 1.1f;
    for (int i = 0; i < FLAGS; ++i) {
        const float t = static_cast<float>(i) / (FLAGS - 1);
        const float x = -WIDTH / 2 + 2 + t * (WIDTH - 4);
        const float swag = std::fmod(t * 2, 1.f);  // two swags across the wall
        const float y = TOP - SAG * 4 * swag * (1 - swag);
        Object& flag = Block(wall, "Flag", Mesh::RoundedBox({0.9f, 0.9f, 0.08f}, 0.12f, 2),
                             kit::Colours(static_cast<Tone>(i % 6)).main, {x, y, 0.4f});
        flag.transform.SetLocalEuler({0, 0, 45});
    }
}

struct Frame {
    float x, y;
    const char* picture;
    Tone tone;
};
// Screen right is -x: the frames flank the trophy shelf and the windows.
const Frame FRAMES[] = {{-4.5f, -1.3f, "Goods/cupcake.png", Tone::Mint},
                        {-8.3f, -0.8f, "Goods/teacup.png", Tone::Lemon},
                        {-12.1f, -1.3f, "Goods/cake-slice.png", Tone::Sky},
                        {22.5f, 1, "Goods/croissant.png", Tone::Peach}};

void PictureFrame(Object& wall, const Frame& frame) {
    Object& holder = wall.AddChild("PictureFrame");
    holder.transform.SetLocalPosition({frame.x, frame.y, 0.35f});
    Block(holder, "Mat", Mesh::RoundedBox({2.1f, 2.1f, 0.2f}, 0.25f), kit::Paper(), {0, 0, 0.05f});
    Block(holder, "Frame", Mesh::RoundedBox({2.6f, 2.6f, 0.2f}, 0.35f), kit::Colours(frame.tone).main, Vec3{0});
    kit::Cutout(holder, "Picture", frame.picture, {0, -0.75f, 0.2f}, 1.5f);
}

/// What hangs on the back wall, whose middle is the origin of `wall`.
void WallTrim(Object& wall) {
    Bunting(wall);
    for (const Frame& frame : FRAMES) PictureFrame(wall, frame);
    for (float x : {-17.f, 17.f}) Window(wall, x);
    Block(wall, "Rail", Mesh::RoundedBox({WIDTH, 0.35f, 0.35f}, 0.12f), kit::Colours(Tone::Mint).main,
          {0, -WALL_HEIGHT / 2 + 4.5f, 0.35f});
    Block(wall, "Skirting", Mesh::RoundedBox({WIDTH, 0.7f, 0.3f}, 0.1f), kit::Colours(Tone::Pink).shade,
          {0, 0.35f - WALL_HEIGHT / 2, 0.4f});
}

/// The floor and the walls, the back one papered in soft stripes above a mint dado. The planks cover the floor.
void Shell(Object& backdrop) {
    Object& paper = backdrop.AddChild("Wallpaper");
    paper.transform.SetLocalPosition({0, WALL_HEIGHT / 2, BACK_Z});
    for (float x = -WIDTH / 2 + 1; x < WIDTH / 2; x += 2.4f)
        Flat(paper, "Stripe", {0.9f, WALL_HEIGHT - 5, 0.05f}, WALL_TILE, Color::Hex("#ffe4f0"), {x, 2.5f, 0.27f});
    Flat(paper, "Dado", {WIDTH, 4.5f, 0.1f}, WALL_TILE, kit::Colours(Tone::Mint).tint,
         {0, -WALL_HEIGHT / 2 + 2.25f, 0.3f});
    Backdrop(backdrop, "BackWall", {WIDTH, WALL_HEIGHT, 0.5f}, WALL_TILE, kit::Colours(Tone::Pink).tint,
             {0, WALL_HEIGHT / 2, BACK_Z});
    for (float side : {-1.f, 1.f})
        Backdrop(backdrop, "SideWall", {0.5f, WALL_HEIGHT, DEPTH}, WALL_TILE, kit::Colours(Tone::Pink).main,
                 {side * (WIDTH / 2 + 0.25f), WALL_HEIGHT / 2, 0});
    Planks(backdrop);
    Backdrop(backdrop, "Floor", {WIDTH, 1, DEPTH}, FLOOR_TILE, kit::Colours(Tone::Peach).tint, {0, -0.5f, 0});
}

/// Lamps hanging from above the view, each on its long cord, swaying a little.
void Pendants(Object& room) {
    for (float x : {-9.f, 8.f}) {
        Object& lamp = room.AddChild("Pendant");
        lamp.transform.SetLocalPosition({x, 13.5f, -2});
        Block(lamp, "Bulb", Mesh::Sphere(0.4f), kit::Colours(Tone::Lemon).tint, {0, -0.5f, 0});
        Block(lamp, "Shade", Mesh::Sphere(1.1f), kit::Colours(Tone::Lemon).main, Vec3{0})
            .transform.SetLocalScale({1, 0.6f, 1});
        Block(lamp, "Cord", Mesh::Cylinder(0.06f, 6, 8), kit::Ink(), {0, 3, 0});
        kit::MergeSolids(lamp);  // swung as one by its bob
        lamp.Add<kit::Bob>(0.12f, 0.4f, x);
    }
}

/// A counter that opens another screen when tapped; its name is what the cafe listens for.
Object& Counter(Object& parent, const char* name, Vec3 at, Vec3 size) {
    Object& counter = parent.AddChild(name);
    counter.transform.SetLocalPosition(at);
    Solid(counter, size, {0, size.y / 2, 0});
    return counter;
}
}  // namespace cafe_room

using namespace cafe_room;

void BuildRoom(Object& room) {
    Object& sun = room.AddChild("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({50, 160, 0});
    Object& wallTrim = room.AddChild("WallTrim");
    wallTrim.transform.SetLocalPosition({0, WALL_HEIGHT / 2, BACK_Z});
    WallTrim(wallTrim);
    MergeAt(wallTrim, TRIM_ORDER);
    Object& backdrop = room.AddChild("Backdrop");
    Shell(backdrop);
    MergeAt(backdrop, BACKDROP_ORDER);
    Pendants(room);
}

void CafeCounters(Object& room, CafeController& cafe) {
    Object& counters = room.AddChild("Counters");
    cafe.cafeSelectionObjects = counters;
    // The till, where gems are bought: a lemon counter with a cash register and a big gem.
    Object& till = Counter(counters, CafeController::CHECKOUT, {-17.5f, 0, 3}, {6, 4.4f, 3});
    // Made front first, as each counter is drawn as one mesh in that order.
    for (float x : {-2.f, 0.f, 2.f})
        Block(till, "Panel", Mesh::RoundedBox({1.6f, 2.2f, 0.1f}, 0.3f), kit::Colours(Tone::Lemon).tint,
              {x, 1.5f, 1.52f});
    Block(till, "Drawer", Mesh::RoundedBox({2.4f, 0.4f, 1.8f}, 0.1f), kit::Colours(Tone::Peach).shade, {1, 3.3f, 0.1f});
    Block(till, "Register", Mesh::RoundedBox({2.2f, 1.3f, 1.6f}, 0.25f), kit::Colours(Tone::Peach).main, {1, 3.9f, 0});
    Block(till, "Top", Mesh::RoundedBox({6.4f, 0.3f, 3.4f}, 0.15f), kit::Paper(), {0, 3.1f, 0});
    Block(till, "Counter", Mesh::RoundedBox({6, 3, 3}, 0.3f), kit::Colours(Tone::Lemon).main, {0, 1.5f, 0});
    Object& gem = kit::Cutout(till, "Gem", "Interface/gem.png", {-1.5f, 3.4f, 0.9f}, 1.8f);
    gem.Add<kit::Bob>(0.18f, 0.8f, 0.3f);
    kit::MergeSolids(till);
    // The book's cabinet: glass shelves with figures, and the book itself on top.
    Object& cabinet = Counter(counters, CafeController::COLLECTION, {20.5f, 0, -6}, {5, 7.5f, 2.4f});
    Block(cabinet, "Glass", Mesh::RoundedBox({4.2f, 5, 0.1f}, 0.25f), kit::Colours(Tone::Grape).tint, {0, 3.1f, 1.12f});
    Block(cabinet, "Case", Mesh::RoundedBox({5, 6, 2.2f}, 0.3f), kit::Colours(Tone::Grape).main, {0, 3, 0});
    const char* shown[] = {"2-001", "1-023", "3-005", "2-006"};
    for (int i = 0; i < 4; ++i)
        kit::Cutout(cabinet, "Figure", std::string("Knickets/Discovered/128/") + shown[i],
                    {(i % 2 ? -1.f : 1.f) * 1.0f, 1.2f + (i / 2) * 2.4f, 1.2f}, 1.7f);
    Object& book = kit::Cutout(cabinet, "Book", "Interface/book.png", {0, 7, 0.4f}, 2.2f);
    book.Add<kit::Bob>(0.15f, 0.7f, 1.1f);
    kit::MergeSolids(cabinet);
}

void VipCorner(Object& room, CafeController& cafe) {
    Object& corner = room.AddChild("VipCorner");
    corner.transform.SetLocalPosition({19.5f, 0, 4});
    Object& stage = Block(corner, "Stage", Mesh::Cylinder(3.2f, 0.4f), kit::Colours(Tone::Grape).tint, {0, 0.2f, 0});
    Block(stage, "Edge", Mesh::Cylinder(3.35f, 0.2f), kit::Colours(Tone::Lemon).main, {0, -0.05f, 0});
    Object& locked = corner.AddChild("VipLocked");
    for (float x : {-2.6f, 2.6f}) {
        Block(locked, "Post", Mesh::Cylinder(0.14f, 2.2f), kit::Colours(Tone::Lemon).shade, {x, 1.1f, 2.2f});
        Block(locked, "Knob", Mesh::Sphere(0.26f), kit::Colours(Tone::Lemon).main, {x, 2.3f, 2.2f});
    }
    Block(locked, "Rope", Mesh::Capsule(0.1f, 5.2f), kit::Colours(Tone::Pink).main, {0, 1.8f, 2.2f})
        .transform.SetLocalEuler({0, 0, 90});
    kit::Cutout(locked, "Lock", "Interface/lock.png", {0, 3, 0.5f}, 1.6f);
    kit::MergeSolids(stage);
    kit::MergeSolids(locked);  // shown and hidden whole
    Object& unlocked = corner.AddChild("VipUnlocked");
    Object& star = kit::Cutout(unlocked, "Star", "Interface/star.png", {0, 6.5f, -1}, 2);
    star.Add<kit::Bob>(0.25f, 0.6f, 0.5f);
    Object& furniture = corner.AddChild("VipFurniture");
    furniture.transform.SetLocalPosition({0, 0.4f, -0.4f});
    kit::FurnitureModel(furniture, {"ArmChair", 2, Tone::Lemon, Tone::Grape});
    cafe.vipLocked = locked;
    cafe.vipUnlocked = unlocked;
    cafe.vipFurnitureParent = furniture;
}

}  // namespace knickets::scenery
