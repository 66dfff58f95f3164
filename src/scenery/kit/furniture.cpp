/*
 * Turns a kind, a shape number and two tones into a small model made of simple solids.
 * FurnitureModel wraps the shape number into the kind's range, hands a fresh "Model" child to the
 * builder for that kind, then merges the parts and passes the builder's size back. Builders place
 * parts with the floor at y 0 and backs towards negative z. The size a builder here returns is
 * written out by hand, not measured, so a part that grows past it needs those numbers changed as
 * well.
 */
#include "scenery/kit/furniture.hpp"

#include <array>
#include <functional>
#include <map>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "scenery/kit/furniture_parts.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::kit {

using namespace engine;
using namespace furniture_parts;

namespace furniture_seats {
// The chairs and the boxy couch's cushions take their height from this, but the tub and the
// couch's base don't, so a change here shifts seats against them.
constexpr float SEAT_Y = 1.3f;  // where a doll would sit

// Parts are placed by their centres, so heights have to be added up by hand. The round table's
// stem is 1.9 tall and centred at 0.95, so it runs from the floor to 1.9, just where the rim
// begins (1.95 less half of 0.1).
Vec3 Table(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    switch (shape) {
        case 0:  // round, on one stem
            Piece(root, "Top", Mesh::Cylinder(1.8f, 0.24f), p.main, {0, 2.1f, 0});
            Piece(root, "Rim", Mesh::Cylinder(1.86f, 0.1f), p.trim, {0, 1.95f, 0});
            Piece(root, "Stem", Mesh::Cylinder(0.22f, 1.9f), p.wood, {0, 0.95f, 0});
            Piece(root, "Foot", Mesh::Cylinder(0.9f, 0.16f), p.shade, {0, 0.08f, 0});
            return {3.7f, 2.2f, 3.7f};
        case 1:  // square, four legs
            Piece(root, "Top", Mesh::RoundedBox({3.4f, 0.26f, 2.6f}, 0.12f), p.main, {0, 2.1f, 0});
            Legs(root, 1.5f, 1.1f, 2.0f, 0.14f, p.wood);
            return {3.4f, 2.2f, 2.6f};
        case 2:  // long, with a cloth and its scallops
            Piece(root, "Cloth", Mesh::RoundedBox({4.4f, 0.9f, 2.4f}, 0.1f), Paper(), {0, 1.75f, 0});
            Piece(root, "Top", Mesh::RoundedBox({4.5f, 0.12f, 2.5f}, 0.06f), p.main, {0, 2.2f, 0});
            // Nine balls from x -2 to 2 hang on the cloth's lower front edge: y 1.3 is 1.75 less
            // half of 0.9, and z 1.2 is half the depth of 2.4. Their radius of 0.26 is just over
            // half the 0.5 step, so neighbours overlap and leave no gaps.
            for (int i = -4; i <= 4; ++i)
                Piece(root, "Scallop", Mesh::Sphere(0.26f, 12), p.main, {i * 0.5f, 1.3f, 1.2f});
            Legs(root, 2.0f, 1.0f, 1.3f, 0.12f, p.wood);
            return {4.5f, 2.3f, 2.5f};
        default:  // oval, on two curly feet
            Piece(root, "Top", Mesh::Cylinder(1.6f, 0.22f), p.main, {0, 2.1f, 0})
                .transform.SetLocalScale({1.3f, 1, 0.85f});
            for (float x : {-1.1f, 1.1f}) {
                Piece(root, "Leg", Mesh::Cylinder(0.16f, 1.9f), p.trim, {x, 1.0f, 0});
                Piece(root, "Foot", Mesh::Sphere(0.32f), p.shade, {x, 0.2f, 0});
            }
            return {4.2f, 2.2f, 2.8f};
    }
}

Vec3 Chair(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    switch (shape) {
        case 0:  // a classic chair with a rounded back
            Piece(root, "Seat", Mesh::RoundedBox({1.5f, 0.24f, 1.4f}, 0.1f), p.main, {0, SEAT_Y, 0});
            Piece(root, "Back", Mesh::RoundedBox({1.5f, 1.5f, 0.22f}, 0.3f), p.main, {0, SEAT_Y + 0.85f, -0.6f});
            Piece(root, "Cushion", Mesh::RoundedBox({1.2f, 0.18f, 1.1f}, 0.09f), p.trim, {0, SEAT_Y + 0.2f, 0.05f});
            Legs(root, 0.6f, 0.55f, SEAT_Y, 0.1f, p.wood);
            return {1.6f, 3.0f, 1.5f};
        case 1:  // a round stool with a squashy top
            Piece(root, "Cushion", Mesh::Sphere(0.8f), p.main, {0, SEAT_Y + 0.1f, 0})
                .transform.SetLocalScale({1, 0.4f, 1});
            Piece(root, "Ring", Mesh::Cylinder(0.7f, 0.1f), p.trim, {0, 0.6f, 0});
            Legs(root, 0.45f, 0.45f, SEAT_Y, 0.1f, p.wood);
            return {1.6f, 1.7f, 1.6f};
        case 2:  // a back shaped like a heart
            Piece(root, "Seat", Mesh::RoundedBox({1.5f, 0.24f, 1.4f}, 0.1f), p.main, {0, SEAT_Y, 0});
            // Two flattened balls make the top of the heart, and the box below, turned 45 degrees
            // to stand on a corner, makes its point.
            for (float x : {-0.35f, 0.35f})
                Piece(root, "Lobe", Mesh::Sphere(0.5f), p.trim, {x, SEAT_Y + 1.35f, -0.62f})
                    .transform.SetLocalScale({1, 1, 0.35f});
            Piece(root, "Point", Mesh::RoundedBox({0.8f, 0.8f, 0.3f}, 0.2f), p.trim, {0, SEAT_Y + 0.95f, -0.62f})
                .transform.SetLocalEuler({0, 0, 45});
            Legs(root, 0.6f, 0.55f, SEAT_Y, 0.1f, p.wood);
            return {1.6f, 3.0f, 1.5f};
        default:  // a tub, round all the way
            Piece(root, "Tub", Mesh::Cylinder(0.85f, 1.6f), p.main, {0, 0.8f + 0.15f, -0.05f});
            Piece(root, "Seat", Mesh::Cylinder(0.72f, 0.2f), p.trim, {0, SEAT_Y + 0.05f, 0.12f});
            Piece(root, "Back", Mesh::RoundedBox({1.7f, 1.0f, 0.3f}, 0.14f), p.main, {0, SEAT_Y + 0.75f, -0.7f});
            return {1.8f, 2.7f, 1.8f};
    }
}

// Serves couches and armchairs alike: side parts are placed from `half`, so they follow the width,
// while heights and depths stay fixed. The amounts taken off `half` are fixed too, so at a width
// of 1.1 or less the boxy shape's cushions would have no width left.
Vec3 Couch(Object& root, const FurnitureLook& look, int shape, float width) {
    const Paint p = PaintOf(look);
    const float half = width / 2;
    switch (shape) {
        case 0:  // boxy, with a cushion for each sitter
            Piece(root, "Base", Mesh::RoundedBox({width, 1.0f, 1.9f}, 0.2f), p.main, {0, 0.75f, 0});
            Piece(root, "Back", Mesh::RoundedBox({width, 1.5f, 0.5f}, 0.24f), p.main, {0, 1.75f, -0.7f});
            for (float x : {-half + 0.2f, half - 0.2f})
                Piece(root, "Arm", Mesh::RoundedBox({0.5f, 1.5f, 1.9f}, 0.22f), p.shade, {x, 1.05f, 0});
            // The two cushions meet exactly in the middle at any workable width. For 5.2, half is
            // 2.6, and each cushion is 2.05 wide and sits 1.025 off centre (2.15 / 2 - 0.05), so
            // it runs from 0 to 2.05 and stops 0.1 short of the arm.
            for (int i = 0; i < 2; ++i)
                Piece(root, "Cushion", Mesh::RoundedBox({half - 0.55f, 0.34f, 1.4f}, 0.15f), p.trim,
                      {(i ? 1 : -1) * (half - 0.45f) / 2 - (i ? 0.05f : -0.05f), SEAT_Y + 0.02f, 0.15f});
            Feet(root, half - 0.3f, 0.7f, p.wood);
            return {width, 2.6f, 2.0f};
        case 1:  // puffy and round
            Piece(root, "Base", Mesh::Capsule(0.8f, width), p.main, {0, 0.95f, 0}).transform.SetLocalEuler({0, 0, 90});
            Piece(root, "Back", Mesh::Capsule(0.7f, width - 0.2f), p.main, {0, 2.0f, -0.6f})
                .transform.SetLocalEuler({0, 0, 90});
            for (float x : {-half + 0.3f, half - 0.3f})
                Piece(root, "Pom", Mesh::Sphere(0.55f), p.trim, {x, 1.7f, 0.2f});
            Feet(root, half - 0.5f, 0.5f, p.shade);
            return {width, 2.7f, 2.0f};
        default:  // long and low, with rolled arms
            Piece(root, "Base", Mesh::RoundedBox({width, 0.8f, 1.8f}, 0.14f), p.main, {0, 0.85f, 0});
            Piece(root, "Back", Mesh::RoundedBox({width - 0.6f, 1.2f, 0.4f}, 0.2f), p.shade, {0, 1.7f, -0.7f});
            for (float x : {-half + 0.1f, half - 0.1f})
                Piece(root, "Roll", Mesh::Cylinder(0.5f, 1.9f), p.trim, {x, 1.35f, 0})
                    .transform.SetLocalEuler({90, 0, 0});
            Feet(root, half - 0.4f, 0.7f, p.wood);
            return {width, 2.4f, 1.9f};
    }
}
}  // namespace furniture_seats

namespace furniture_tables {
Vec3 CoffeeTable(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    switch (shape) {
        case 0:
            Piece(root, "Top", Mesh::Cylinder(1.4f, 0.2f), p.main, {0, 1.0f, 0});
            Piece(root, "Shelf", Mesh::Cylinder(1.1f, 0.1f), p.trim, {0, 0.35f, 0});
            Legs(root, 0.75f, 0.75f, 1.0f, 0.1f, p.wood);
            return {2.8f, 1.1f, 2.8f};
        case 1:
            Piece(root, "Top", Mesh::RoundedBox({3.2f, 0.2f, 1.6f}, 0.08f), p.main, {0, 1.0f, 0});
            Piece(root, "Shelf", Mesh::RoundedBox({2.8f, 0.1f, 1.3f}, 0.04f), p.trim, {0, 0.4f, 0});
            // The book rests on the table top: 1.0 + 0.1 + half its own thickness, 0.08, gives
            // 1.18.
            Piece(root, "Book", Mesh::RoundedBox({0.8f, 0.16f, 0.6f}, 0.04f), p.shade, {0.6f, 1.18f, 0.1f});
            Legs(root, 1.4f, 0.62f, 1.0f, 0.1f, p.wood);
            return {3.2f, 1.2f, 1.6f};
        default:  // a drum with a stripe
            Piece(root, "Drum", Mesh::Cylinder(1.2f, 1.0f), p.main, {0, 0.5f, 0});
            Piece(root, "Band", Mesh::Cylinder(1.23f, 0.22f), p.trim, {0, 0.5f, 0});
            Piece(root, "Lid", Mesh::Cylinder(1.3f, 0.12f), p.shade, {0, 1.02f, 0});
            return {2.6f, 1.1f, 2.6f};
    }
}
}  // namespace furniture_tables

// For the builders above, these counts have to agree with their switches: too low and the last
// shapes can't be reached, too high and the default shape repeats. An unknown kind gets 1, never
// 0, because FurnitureModel divides by the result.
int FurnitureShapes(const std::string& kind) {
    static const std::map<std::string, int> shapes{{"Table", 4},       {"Chair", 4}, {"Couch", 3}, {"ArmChair", 3},
                                                   {"CoffeeTable", 3}, {"TV", 3},    {"Rug", 3},   {"Decoration", 6}};
    const auto it = shapes.find(kind);
    return it == shapes.end() ? 1 : it->second;
}

Vec3 FurnitureModel(Object& root, const FurnitureLook& look) {
    const int shapes = FurnitureShapes(look.kind);
    // `%` keeps the sign of a negative number, so the count is added and the remainder taken
    // again: with four shapes, -1 stays -1, becomes 3 and stays 3, while 9 gives 1, then 5, then
    // 1.
    const int shape = ((look.shape % shapes) + shapes) % shapes;
    Object& model = root.AddChild("Model");
    const auto build = [&] {
        if (look.kind == "Table") return furniture_seats::Table(model, look, shape);
        if (look.kind == "Chair") return furniture_seats::Chair(model, look, shape);
        if (look.kind == "Couch") return furniture_seats::Couch(model, look, shape, 5.2f);
        if (look.kind == "ArmChair") return furniture_seats::Couch(model, look, shape, 2.6f);
        if (look.kind == "CoffeeTable") return furniture_tables::CoffeeTable(model, look, shape);
        if (look.kind == "TV") return TelevisionModel(model, look, shape);
        if (look.kind == "Rug") return RugModel(model, look, shape);
        // An unknown kind ends here too; its count of 1 makes it shape 0, the plant.
        return DecorationModel(model, look, shape);
    };
    const Vec3 size = build();
    // A piece is placed, swapped and tapped whole, and none of its parts moves or changes alone: one draw.
    MergeSolids(model);
    return size;
}

}  // namespace knickets::kit
