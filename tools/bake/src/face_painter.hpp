#pragma once
// The face that brings a figure to life: big eyes with highlights, cheeks and a mouth.
#include <cairo.h>

#include <string>
#include <vector>

namespace bake {

/// The mouths, eyes and iris colours a sheet may name.
const std::vector<std::string>& MouthNames();
const std::vector<std::string>& EyeNames();
const std::vector<std::string>& IrisNames();

struct FaceStyle {
    std::string mouth = "smile";
    std::string eyes = "round";
    std::string iris = "sky";
};

/// Draws a face centred at (x, y); `size` is the radius of the room it has.
void PaintFace(cairo_t* cr, double x, double y, double size, const FaceStyle& style);

}  // namespace bake
