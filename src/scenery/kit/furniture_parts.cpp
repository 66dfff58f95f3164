/*
 * Builds televisions and rugs out of simple coloured meshes hung directly under a root object.
 * PaintOf first turns the look's two tones into one set of colours, then the model's switch on
 * `shape` adds the parts through Piece, and any number other than 0 or 1 falls to the last design.
 * Parts stand on y = 0, centred on x and z, with a television's front towards +z. Each model
 * returns its rough width, height and depth, written by hand, so a resized part needs its return
 * value changed too.
 */
#include "scenery/kit/furniture_parts.hpp"

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"

namespace knickets::kit {

using namespace engine;

namespace furniture_parts {
// The values fill Paint by position, so their order must match its fields. Wood is the same for
// every look.
Paint PaintOf(const FurnitureLook& look) {
    const ToneColours& c = Colours(look.tone);
    const ToneColours& t = Colours(look.trim);
    return {c.main, c.shade, c.tint, t.main, t.shade, Color::Hex("#c98a5e")};
}

// Returns the new object so that a caller can still turn or scale it.
Object& Piece(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    Object& o = parent.AddChild(name);
    o.transform.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = Material::Create(colour);
    return o;
}

// A cylinder is centred on its own middle, so half the height puts its lower end on the floor and
// its top at `height`.
void Legs(Object& parent, float x, float z, float height, float radius, Color colour) {
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            Piece(parent, "Leg", Mesh::Cylinder(radius, height, 12), colour, {sx * x, height / 2, sz * z});
}

// The centre is a little lower than the radius, so each ball sinks 0.02 into the floor.
void Feet(Object& parent, float x, float z, Color colour) {
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f}) Piece(parent, "Foot", Mesh::Sphere(0.16f, 12), colour, {sx * x, 0.14f, sz * z});
}
}  // namespace furniture_parts

using namespace furniture_parts;

Vec3 TelevisionModel(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    const Color screen = Color::Hex("#5b4a8a");
    const Color glow = Colours(Tone::Sky).tint;
    switch (shape) {
        case 0:  // flat, on a low stand
            Piece(root, "Stand", Mesh::RoundedBox({3.6f, 1.0f, 1.3f}, 0.14f), p.main, {0, 0.5f, 0});
            Piece(root, "Drawer", Mesh::RoundedBox({1.5f, 0.5f, 0.06f}, 0.1f), p.trim, {-0.9f, 0.5f, 0.65f});
            Piece(root, "Drawer", Mesh::RoundedBox({1.5f, 0.5f, 0.06f}, 0.1f), p.trim, {0.9f, 0.5f, 0.65f});
            Piece(root, "Frame", Mesh::RoundedBox({3.2f, 1.9f, 0.2f}, 0.14f), p.shade, {0, 2.2f, 0});
            // Each layer sits slightly further forward: the frame's front is at 0.1, the screen's
            // at 0.13 and the shine's at 0.15, so none hides the next.
            Piece(root, "Screen", Mesh::RoundedBox({2.9f, 1.6f, 0.06f}, 0.1f), screen, {0, 2.2f, 0.1f});
            Piece(root, "Shine", Mesh::RoundedBox({0.9f, 0.18f, 0.02f}, 0.08f), glow, {-0.8f, 2.7f, 0.14f});
            return {3.6f, 3.2f, 1.3f};
        case 1:  // a round old box with rabbit ears
            Piece(root, "Box", Mesh::RoundedBox({2.6f, 2.1f, 1.8f}, 0.5f), p.main, {0, 1.45f, 0});
            Piece(root, "Screen", Mesh::RoundedBox({1.6f, 1.4f, 0.1f}, 0.35f), screen, {-0.3f, 1.45f, 0.88f});
            Piece(root, "Shine", Mesh::Sphere(0.16f), glow, {-0.75f, 1.85f, 0.93f});
            // A cylinder stands upright by default; the quarter turn about x points its round end
            // to the front.
            for (float y : {1.8f, 1.2f})
                Piece(root, "Knob", Mesh::Cylinder(0.16f, 0.12f), p.trim, {0.85f, y, 0.92f})
                    .transform.SetLocalEuler({90, 0, 0});
            // Both rods share one centre and tilt about it, so they cross in the middle.
            for (float a : {-25.f, 25.f}) {
                Object& ear = Piece(root, "Antenna", Mesh::Cylinder(0.04f, 1.2f, 8), p.trimShade, {0, 3.0f, -0.2f});
                ear.transform.SetLocalEuler({0, 0, a});
            }
            // The tips are placed by hand at the rods' upper ends: 0.6 * sin 25° is about 0.25
            // sideways and 0.6 * cos 25° about 0.54 above 3.0. A new angle or length must move
            // them too.
            Piece(root, "Tip", Mesh::Sphere(0.12f), p.trim, {-0.26f, 3.55f, -0.2f});
            Piece(root, "Tip", Mesh::Sphere(0.12f), p.trim, {0.26f, 3.55f, -0.2f});
            Feet(root, 0.9f, 0.6f, p.shade);
            return {2.6f, 3.6f, 1.8f};
        default:  // in a tall cabinet with doors
            Piece(root, "Cabinet", Mesh::RoundedBox({3.4f, 3.6f, 1.4f}, 0.16f), p.main, {0, 1.8f, 0});
            Piece(root, "Screen", Mesh::RoundedBox({2.6f, 1.5f, 0.08f}, 0.12f), screen, {0, 2.45f, 0.7f});
            Piece(root, "Shine", Mesh::RoundedBox({0.8f, 0.16f, 0.02f}, 0.08f), glow, {-0.7f, 2.9f, 0.75f});
            for (float x : {-0.8f, 0.8f})
                Piece(root, "Door", Mesh::RoundedBox({1.4f, 1.1f, 0.06f}, 0.12f), p.trim, {x, 0.85f, 0.7f});
            Piece(root, "Crown", Mesh::RoundedBox({3.6f, 0.3f, 1.5f}, 0.14f), p.shade, {0, 3.65f, 0});
            return {3.6f, 3.8f, 1.5f};
    }
}

Vec3 RugModel(Object& root, const FurnitureLook& look, int shape) {
    const Paint p = PaintOf(look);
    switch (shape) {
        case 0:  // round, with rings
            // The discs overlap, but their tops step up from 0.06 to 0.075 to 0.09, which keeps
            // the smaller ones visible.
            Piece(root, "Rug", Mesh::Cylinder(3.2f, 0.06f), p.main, {0, 0.03f, 0});
            Piece(root, "Ring", Mesh::Cylinder(2.4f, 0.07f), p.trim, {0, 0.04f, 0});
            Piece(root, "Middle", Mesh::Cylinder(1.4f, 0.08f), p.tint, {0, 0.05f, 0});
            return {6.4f, 0.1f, 6.4f};
        case 1: {  // long, with stripes
            Piece(root, "Rug", Mesh::RoundedBox({8.0f, 0.06f, 4.6f}, 0.02f, 2), p.main, {0, 0.03f, 0});
            // Odd stripes take the trim, negative ones too, since -3 % 2 is -1 and so not zero.
            // The outermost reach 3.15 + 0.25 = 3.4, inside the rug's half length of 4.
            for (int i = -3; i <= 3; ++i)
                Piece(root, "Stripe", Mesh::RoundedBox({0.5f, 0.07f, 4.2f}, 0.02f, 2), i % 2 ? p.trim : p.tint,
                      {i * 1.05f, 0.04f, 0});
            return {8.0f, 0.1f, 4.6f};
        }
        default: {  // oval, with dots
            Object& rug = Piece(root, "Rug", Mesh::Cylinder(3.0f, 0.06f), p.main, {0, 0.03f, 0});
            // Stretches the round disc to half axes of 4.2 and 2.4, the 8.4 by 4.8 returned below.
            rug.transform.SetLocalScale({1.4f, 1, 0.8f});
            for (int i = 0; i < 8; ++i) {
                // About an eighth of a turn per dot.
                const float a = static_cast<float>(i) * 0.785f;
                // Dots hang under the root, not the rug, so its stretch leaves them round.
                Piece(root, "Dot", Mesh::Cylinder(0.35f, 0.07f), p.trim,
                      {std::cos(a) * 3.0f, 0.04f, std::sin(a) * 1.6f});
            }
            return {8.4f, 0.1f, 4.8f};
        }
    }
}

}  // namespace knickets::kit
