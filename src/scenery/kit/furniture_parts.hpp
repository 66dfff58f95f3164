#pragma once
// The pieces the furniture builders share: a coloured part, legs at four corners, and the paint of a look.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"
#include "scenery/kit/furniture.hpp"

namespace engine {
class Object;
}

namespace knickets::kit {

namespace furniture_parts {
struct Paint {
    engine::Color main, shade, tint, trim, trimShade, wood;
};

Paint PaintOf(const FurnitureLook& look);
engine::Object& Piece(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                      engine::Color colour, engine::Vec3 at);
/// Four legs under a top `height` high, `x` and `z` from the middle.
void Legs(engine::Object& parent, float x, float z, float height, float radius, engine::Color colour);
/// Four little bun feet.
void Feet(engine::Object& parent, float x, float z, engine::Color colour);
}  // namespace furniture_parts

engine::Vec3 TelevisionModel(engine::Object& root, const FurnitureLook& look, int shape);
engine::Vec3 RugModel(engine::Object& root, const FurnitureLook& look, int shape);
engine::Vec3 DecorationModel(engine::Object& root, const FurnitureLook& look, int shape);

}  // namespace knickets::kit
