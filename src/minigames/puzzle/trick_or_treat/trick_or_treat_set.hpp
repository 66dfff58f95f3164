#pragma once
// The tall house on an autumn evening around the doors: its walls, roof, lit windows, pumpkins on the
// pavement, a garland of leaves, the harvest moon and an owl on the roof.
namespace engine {
class Object;
}

namespace knickets::trick_or_treat {

/// The still part of the house: walls, roof, windows, ledge and pavement, merged once awake.
void BuildHouse(engine::Object& set, float width);
/// What moves around the house: leaves on the wind, the owl, the moon's glow.
void BuildEvening(engine::Object& root, float width);

}  // namespace knickets::trick_or_treat
