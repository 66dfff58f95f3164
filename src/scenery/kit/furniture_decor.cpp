// The cafe's decorations: plants, lamps, shelves, a clock, a jukebox and a cake stand.
#include <array>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/furniture_parts.hpp"

namespace knickets::kit {

using namespace engine;
using namespace furniture_parts;

namespace furniture_decor {
// Only the pot, lip and bloom take the look's tones; the leaves keep their own colours. The top
// ball sets the returned height: 2.2 + 0.9 = 3.1.
Vec3 Plant(Object& root, const Paint& p) {
    Piece(root, "Pot", Mesh::Cylinder(0.7f, 1.2f), p.main, {0, 0.6f, 0});
    Piece(root, "Lip", Mesh::Cylinder(0.8f, 0.24f), p.trim, {0, 1.2f, 0});
    const Color leaf = Leaf(), dark = Color::Hex("#5fbf6e");
    Piece(root, "Leaves", Mesh::Sphere(0.9f), leaf, {0, 2.2f, 0});
    Piece(root, "Leaves", Mesh::Sphere(0.65f), dark, {-0.6f, 1.8f, 0.2f});
    Piece(root, "Leaves", Mesh::Sphere(0.65f), dark, {0.6f, 1.9f, 0.1f});
    Piece(root, "Bloom", Mesh::Sphere(0.22f), p.trim, {0.3f, 2.8f, 0.5f});
    return {1.8f, 3.1f, 1.6f};
}

Vec3 Lamp(Object& root, const Paint& p) {
    Piece(root, "Base", Mesh::Cylinder(0.6f, 0.16f), p.shade, {0, 0.08f, 0});
    Piece(root, "Pole", Mesh::Cylinder(0.08f, 3.4f, 12), p.wood, {0, 1.8f, 0});
    Piece(root, "Shade", Mesh::Cylinder(0.85f, 1.0f), p.main, {0, 3.8f, 0}).transform.SetLocalScale({1, 1, 1});
    // Centred on the shade's lower rim (3.8 less half of 1.0), so its lower half shows beneath. It
    // stays lemon whatever the look.
    Piece(root, "Bulb", Mesh::Sphere(0.3f), Colours(Tone::Lemon).tint, {0, 3.3f, 0});
    Piece(root, "Trim", Mesh::Cylinder(0.88f, 0.12f), p.trim, {0, 3.32f, 0});
    return {1.7f, 4.4f, 1.7f};
}

Vec3 Bookshelf(Object& root, const Paint& p) {
    const std::array<Color, 4> spines{p.trim, p.tint, p.trimShade, Paper()};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.5f + shelf * 1.3f;
        Piece(root, "Back", Mesh::RoundedBox({2.6f, 1.1f, 0.1f}, 0.04f), p.shade, {0, y + 0.5f, 0.3f});
        // Books 0.32 wide at steps of 0.4 leave 0.08 between them, and their heights go 0.8, 0.86,
        // 0.92 and repeat. Adding the shelf number moves the spines along by one, so shelf 0
        // starts with entry 0 and shelf 1 with entry 1, and no book stands right over one with the
        // same entry.
        for (int b = 0; b < 6; ++b)
            Piece(root, "Book", Mesh::RoundedBox({0.32f, 0.8f + 0.06f * (b % 3), 0.5f}, 0.05f),
                  spines[static_cast<size_t>((b + shelf) % 4)], {-1.0f + b * 0.4f, y + 0.45f, 0.55f});
    }
    // Last, behind the books that stand out of it: the piece draws as one mesh, in the order it was made.
    Piece(root, "Case", Mesh::RoundedBox({3.0f, 4.2f, 1.0f}, 0.12f), p.main, {0, 2.1f, 0});
    return {3.0f, 4.2f, 1.0f};
}

Vec3 Clock(Object& root, const Paint& p) {
    Piece(root, "Body", Mesh::RoundedBox({1.4f, 4.0f, 0.9f}, 0.2f), p.main, {0, 2.0f, 0});
    // Turned below so that its flat end faces front. It is 0.08 thick around z 0.46, so its front
    // is at 0.50, and the hands, 0.04 thick around 0.52, start right there.
    Object& face = Piece(root, "Face", Mesh::Cylinder(0.55f, 0.08f), Paper(), {0, 3.3f, 0.46f});
    face.transform.SetLocalEuler({90, 0, 0});
    Piece(root, "Hand", Mesh::RoundedBox({0.06f, 0.42f, 0.04f}, 0.02f), Ink(), {0, 3.45f, 0.52f});
    Piece(root, "Hand", Mesh::RoundedBox({0.3f, 0.06f, 0.04f}, 0.02f), Ink(), {0.12f, 3.3f, 0.52f});
    Piece(root, "Window", Mesh::RoundedBox({0.8f, 1.6f, 0.06f}, 0.3f), p.tint, {0, 1.5f, 0.45f});
    Piece(root, "Pendulum", Mesh::Sphere(0.22f), p.trim, {0, 1.1f, 0.5f});
    // Squashed to half its height, the ball rises 0.35 above the body's top, to 4.35, and keeps
    // the body's width of 1.4.
    Piece(root, "Cap", Mesh::Sphere(0.7f), p.shade, {0, 4.0f, 0}).transform.SetLocalScale({1, 0.5f, 0.65f});
    return {1.4f, 4.4f, 0.9f};
}

Vec3 Jukebox(Object& root, const Paint& p) {
    Piece(root, "Body", Mesh::RoundedBox({2.2f, 2.8f, 1.2f}, 0.3f), p.main, {0, 1.4f, 0});
    // Lies front to back with its centre level with the body's top, so its upper half rounds the
    // jukebox off at 2.8 + 1.1 = 3.9, the height returned.
    Piece(root, "Arch", Mesh::Cylinder(1.1f, 1.2f), p.main, {0, 2.8f, 0}).transform.SetLocalEuler({90, 0, 0});
    Piece(root, "Glass", Mesh::Cylinder(0.8f, 1.24f), p.tint, {0, 2.8f, 0.02f}).transform.SetLocalEuler({90, 0, 0});
    for (int i = 0; i < 3; ++i)
        Piece(root, "Light", Mesh::RoundedBox({1.6f, 0.16f, 0.06f}, 0.07f), p.trim, {0, 0.8f + i * 0.4f, 0.62f});
    Piece(root, "Note", Mesh::Sphere(0.2f), Ink(), {0.2f, 2.8f, 0.66f});
    return {2.2f, 3.9f, 1.3f};
}

// Each layer stands on the one beneath: the table ends at 1.6, the plate at 1.68, the first cake
// at 2.18, the second at 2.58. Changing one height means moving everything above it.
Vec3 CakeStand(Object& root, const Paint& p) {
    Piece(root, "Table", Mesh::Cylinder(0.9f, 1.6f), p.shade, {0, 0.8f, 0});
    Piece(root, "Plate", Mesh::Cylinder(0.8f, 0.08f), Paper(), {0, 1.64f, 0});
    Piece(root, "Cake", Mesh::Cylinder(0.62f, 0.5f), p.main, {0, 1.93f, 0});
    Piece(root, "Cake", Mesh::Cylinder(0.45f, 0.4f), p.tint, {0, 2.38f, 0});
    Piece(root, "Icing", Mesh::Cylinder(0.48f, 0.08f), Paper(), {0, 2.6f, 0});
    Piece(root, "Cherry", Mesh::Sphere(0.14f), p.trim, {0, 2.75f, 0});
    return {1.8f, 2.9f, 1.8f};
}
}  // namespace furniture_decor

// FurnitureModel has already wrapped `shape` into 0 to 5. A new decoration needs a case here and a
// higher count in FurnitureShapes, or it can't be chosen.
Vec3 DecorationModel(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    switch (shape) {
        case 0:
            return furniture_decor::Plant(root, p);
        case 1:
            return furniture_decor::Lamp(root, p);
        case 2:
            return furniture_decor::Bookshelf(root, p);
        case 3:
            return furniture_decor::Clock(root, p);
        case 4:
            return furniture_decor::Jukebox(root, p);
        default:
            return furniture_decor::CakeStand(root, p);
    }
}

}  // namespace knickets::kit
