#pragma once
// Small pictures the effects draw in code: white, so a colour tints them. Everything that shows one at the
// same time shares one painting; it is painted again once all have let go, or for a new drawing context.
#include "engine/render/sprite.hpp"

namespace knickets::kit {

/// A rounded strip of paper, for confetti.
engine::SpriteRef PaperStrip();
/// Soft rays round a bare middle, fading towards their tips.
engine::SpriteRef Rays();

}  // namespace knickets::kit
