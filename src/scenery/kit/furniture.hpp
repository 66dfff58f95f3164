#pragma once
// The cafe's furniture, drawn from a few parameters: a kind, a shape of that kind, and two tones. A
// hundred pieces come from the same handful of builders. Pieces stand with their feet on their
// object's origin and face +z, the way the cafe's camera looks at them; sizes are cafe units, in
// which a doll is about three tall.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "scenery/kit/palette.hpp"

namespace engine {
class Object;
}

namespace knickets::kit {

struct FurnitureLook {
    std::string kind;  // Table, Chair, Couch, ArmChair, CoffeeTable, TV, Rug or Decoration
    int shape = 0;     // one of the kind's shapes; out of range wraps round
    Tone tone = Tone::Pink;
    Tone trim = Tone::Lemon;
};

/// How many shapes each kind has.
int FurnitureShapes(const std::string& kind);
/// Builds the piece's model under `root`; returns its footprint (width, height, depth) for colliders.
engine::Vec3 FurnitureModel(engine::Object& root, const FurnitureLook& look);
/// A picture of the piece, rendered once from its model and kept.
engine::SpriteRef FurnitureIcon(const std::string& key, const FurnitureLook& look);

}  // namespace knickets::kit
