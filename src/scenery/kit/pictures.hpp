#pragma once
// Small pictures the effects draw in code: white, so a colour tints them. Each call paints a fresh one
// (they are tiny), so none outlives the drawing context it was made for.
#include "engine/render/sprite.hpp"

namespace knickets::kit {

/// A rounded strip of paper, for confetti.
engine::SpriteRef PaperStrip();
/// Soft rays round a bare middle, fading towards their tips.
engine::SpriteRef Rays();

}  // namespace knickets::kit
