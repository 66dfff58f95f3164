#pragma once
// SVG documents drawn with librsvg.
#include <string>

#include "canvas.hpp"

namespace bake {

/// Draws the document's view box into a square of `size` pixels, at twice that size and halved, since
/// the icons' edges are rough when drawn at 1:1. `what` names the drawing in errors.
Canvas RenderSvg(const std::string& document, int size, const std::string& what);
/// The same for a drawing that need not be square: `width` wide, as tall as its own proportions make it.
Canvas RenderSvgWide(const std::string& document, int width, const std::string& what);

/// Draws the document's view box into the square (x, y, size) of a canvas, at 1:1.
void DrawSvg(const std::string& document, Canvas& canvas, double x, double y, double size, const std::string& what);

}  // namespace bake
