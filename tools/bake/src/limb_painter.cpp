/*
 * Works out from a body's alpha mask where its limbs attach, and paints arms and feet with cairo.
 * FindLimbPlaces yields the shoulder and hip points in picture pixels, with y growing downwards,
 * in the form PaintArm and PaintFoot take as their start. Nearly all lengths are fractions of the
 * figure's size, so limbs grow with it. Limbs begin a little inside the body, which hides the
 * joints when the body is painted over them.
 */
#include "limb_painter.hpp"

#include <algorithm>
#include <cmath>

#include "colour_ops.hpp"

namespace bake {

namespace {
// Limb sizes as fractions of the figure's scale.
constexpr double ARM_LENGTH = 0.11;
constexpr double ARM_THICKNESS = 0.085;
constexpr double ARM_TUCK = 0.05;  // how far an arm starts inside the body, so the joint is hidden
constexpr double LEG_LENGTH = 0.045;
constexpr double FOOT_WIDTH = 0.15;
constexpr double FOOT_HEIGHT = 0.085;
constexpr double HIP_SPREAD = 0.16;
constexpr uint8_t SOLID = 128;

// Fills and outlines the current path, then leaves it empty. The caller sets the line width
// beforehand; top and bottom are where the gradient starts and ends.
void Fill(cairo_t* cr, Rgba colour, double top, double bottom) {
    // A little light from above, as on the glossy bodies.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgba light = Shade(colour, 0.08f);
    const Rgba dark = Shade(colour, -0.08f);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // cairo_set_source took its own reference, so ours can be dropped already.
    cairo_pattern_destroy(g);
    const Rgba rim = Shade(colour, -0.18f);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.8);
    cairo_stroke(cr);
}
}  // namespace

LimbPlaces FindLimbPlaces(const std::vector<uint8_t>& alpha, int width, int height, double faceY, double size) {
    LimbPlaces places;
    places.size = size;
    // The mask holds one byte per pixel, row by row. Pixels below about half opacity do not count,
    // so a faint edge does not widen the body.
    auto solid = [&](int x, int y) { return alpha[static_cast<size_t>(y) * width + x] >= SOLID; };
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (solid(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // No solid pixel at all: only `size` is set and the points stay at 0. Going on would also give
    // clamp a top greater than its bottom.
    if (bottom < 0) return places;
    const double middle = (left + right) / 2.0;

    // Shoulders: the body's sides a little below the eyes, where the body is usually widest.
    const int row = std::clamp(static_cast<int>(faceY + size * 0.06), top, bottom);
    // If the row crosses a gap with no solid pixel, the sides of the whole body stand in.
    int l = left, r = right;
    for (int x = 0; x < width; ++x)
        if (solid(x, row)) {
            l = x;
            break;
        }
    for (int x = width - 1; x >= 0; --x)
        if (solid(x, row)) {
            r = x;
            break;
        }
    places.shoulderY = row;
    // At size 200 each shoulder moves 10 pixels inwards from the edge found.
    places.leftShoulderX = l + size * ARM_TUCK;
    places.rightShoulderX = r - size * ARM_TUCK;

    // Hips: under the body, a little apart from its middle; each foot hangs from the lowest solid pixel above it.
    const double spread = std::min(size * HIP_SPREAD, (right - left) * 0.3);
    // At size 200 the hips stand 32 pixels either side of the middle, but a body with its sides 80
    // apart limits that to 24, which keeps the feet under a narrow figure.
    places.leftHipX = middle - spread;
    places.rightHipX = middle + spread;
    auto lowest = [&](double x) {
        const int column = std::clamp(static_cast<int>(x), 0, width - 1);
        for (int y = bottom; y >= top; --y)
            if (solid(column, y)) return y;
        // A column without a solid pixel falls back to the body's lowest row.
        return bottom;
    };
    // The smaller y is the higher of the two, so both feet share one height and neither hangs free
    // below the body.
    places.hipY = std::min(lowest(places.leftHipX), lowest(places.rightHipX));
    return places;
}

void PaintArm(cairo_t* cr, double x, double y, int side, double degrees, double size, Rgba colour) {
    const double length = size * ARM_LENGTH;
    const double angle = degrees * M_PI / 180;
    // The tuck is added to the length to make up for the part hidden in the body: at size 200 and
    // 0 degrees the arm runs 22 + 10 = 32 pixels outwards. Positive degrees lower the hand.
    const double ex = x + side * std::cos(angle) * (length + size * ARM_TUCK);
    const double ey = y + std::sin(angle) * (length + size * ARM_TUCK);
    const double t = size * ARM_THICKNESS;
    // A rounded stroke: first its darker rim, then the limb itself, lit from above.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgba rim = Shade(colour, -0.18f);
    cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, 0.9);
    // The wider stroke shows as a rim: at size 200 it is 19.4 against 17 pixels, so 1.2 remain on
    // each side.
    cairo_set_line_width(cr, t + size * 0.012);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_stroke(cr);
    // The gradient reaches past both ends by the thickness, which covers the round caps and keeps
    // it from shrinking to nothing when the arm is level.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, std::min(y, ey) - t, 0, std::max(y, ey) + t);
    const Rgba light = Shade(colour, 0.08f), dark = Shade(colour, -0.06f);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, t);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
}

void PaintFoot(cairo_t* cr, double x, double y, double size, Rgba colour) {
    const double legWidth = size * ARM_THICKNESS * 0.9;
    const double legBottom = y + size * LEG_LENGTH;
    cairo_set_line_width(cr, size * 0.008);
    cairo_new_path(cr);
    // The leg starts 0.03 of the size above y, inside the body, and its lower end is covered by
    // the foot painted next.
    cairo_rectangle(cr, x - legWidth / 2, y - size * 0.03, legWidth, legBottom - y + size * 0.03);
    Fill(cr, colour, y, legBottom);
    const double w = size * FOOT_WIDTH, h = size * FOOT_HEIGHT;
    cairo_save(cr);
    cairo_translate(cr, x, legBottom + h * 0.35);
    cairo_scale(cr, w / 2, h / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restored before Fill so that the rim is not stretched with the ellipse; the path itself
    // survives the restore.
    cairo_restore(cr);
    // The ellipse's centre lies 0.35 h below the leg's end and reaches half of h each way, hence
    // -0.15 and 0.85.
    Fill(cr, colour, legBottom - h * 0.15, legBottom + h * 0.85);
}

}  // namespace bake
