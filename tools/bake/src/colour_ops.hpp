#pragma once
// Colour work on whole pictures.
#include "canvas.hpp"

namespace bake {

/// Turns every pixel's hue by `degrees`, keeping lightness and saturation: a colourway of the same drawing.
/// White and grey parts, which have no hue to turn, are tinted with the hue `degrees` instead.
void TurnHue(Canvas& canvas, float degrees);

/// The median colour of the pixels that are mostly opaque (per channel), for limbs that match a body.
Rgba MedianColour(const Canvas& canvas);

/// The colour made darker (amount < 0) or lighter (amount > 0), in 0..1.
Rgba Shade(Rgba colour, float amount);

}  // namespace bake
