#pragma once
// The toy theatre's pieces: shop fronts, clouds, trees, hills, the pavement and the road. Each takes
// its parent and a place and returns the root it made. Street sets face +z: their cameras look along
// -z, so screen right is -x.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Mesh;
class Object;
}  // namespace engine

namespace knickets::kit {

struct ShopFrontLook {
    std::string name;   // the object's name, which taps and tests find it by
    std::string title;  // the words on the sign
    Tone tone = Tone::Pink;
    float width = 3.2f;              // world units
    std::vector<std::string> goods;  // pictures in the window, by asset path
    std::string topper;              // the big thing on the roof, by asset path
};

/// A solid piece of the set: `mesh` in one flat colour, at `at` under `parent`.
engine::Object& Block(engine::Object& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                      engine::Color colour, engine::Vec3 at);
/// A rounded box as a solid piece, like Block, whose flat faces are laid in tiles no longer than `tile` and lit at
/// their corners (Material::glossAtCorners): on a large face that looks the same for far less. Its rounded edges,
/// along which runs a thin line of highlight that the corners would miss, are its child "Edges", lit at each pixel.
/// For a street's set: its faces turned down or back are left out.
engine::Object& FlatBlock(engine::Object& parent, const std::string& name, engine::Vec3 size, float radius,
                          int segments, float tile, engine::Color colour, engine::Vec3 at);
/// Draws the solid parts under `root` as one mesh, for a set piece that keeps its look and place. Their objects
/// stay, switched off; what later recolours or moves one part of it must come before.
void MergeSolids(engine::Object& root);
engine::Object& ShopFront(engine::Object& parent, const ShopFrontLook& look, engine::Vec3 at);
engine::Object& Cloud(engine::Object& parent, engine::Vec3 at, float size);
engine::Object& Tree(engine::Object& parent, engine::Vec3 at, float height);
engine::Object& Hills(engine::Object& parent, float width, float z);
/// The pavement the shops stand on and the road in front of it, across `width`.
engine::Object& Street(engine::Object& parent, float width);
/// A picture standing upright in the set, `height` world units tall.
engine::Object& Cutout(engine::Object& parent, const std::string& name, const std::string& picture, engine::Vec3 at,
                       float height);

}  // namespace knickets::kit
