#pragma once
// Stubby arms and feet, drawn behind a figure's body in the body's own colour.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "canvas.hpp"

namespace bake {

/// Where limbs join a body, in pixels of the picture being painted.
struct LimbPlaces {
    double leftShoulderX = 0, rightShoulderX = 0, shoulderY = 0;
    double leftHipX = 0, rightHipX = 0, hipY = 0;
    double size = 0;  // the figure's scale: the side of the square the icon was drawn in
};

/// Finds the shoulders on the body's sides at the face's height and the hips under its lowest part.
LimbPlaces FindLimbPlaces(const std::vector<uint8_t>& alpha, int width, int height, double faceY, double size);

/// One arm from (x, y) outwards (`side` -1 left, 1 right), turned `degrees` below the horizontal.
void PaintArm(cairo_t* cr, double x, double y, int side, double degrees, double size, Rgba colour);
/// One foot whose top middle is at (x, y).
void PaintFoot(cairo_t* cr, double x, double y, double size, Rgba colour);

}  // namespace bake
