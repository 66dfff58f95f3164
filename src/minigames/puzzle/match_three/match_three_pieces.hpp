#pragma once
// The pieces (figures of the wardrobe) and the coin piece, with their fall, land, hint and clear
// motions, and the effects a clear leaves behind.
#include <vector>

#include "engine/scene/scene.hpp"

namespace knickets::match_three {

class MatchThreeController;

/// Fills the controller's piece, coin and effect templates.
void AddPieces(MatchThreeController& controller, float cellSize);

}  // namespace knickets::match_three
