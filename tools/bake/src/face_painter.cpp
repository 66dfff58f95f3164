/*
 * Draws a cartoon face with cairo around a centre point, with each measure scaled from a single
 * size. PaintFace lays down the cheeks, then the eyes, then the mouth, and later parts cover
 * earlier ones. The style names choose the shapes and the iris colours, and the three name lists
 * tell callers which names are known. The helpers leave their colour and line settings on the
 * context, so each sets what it needs before drawing.
 */
#include "face_painter.hpp"

#include <cmath>
#include <map>

#include "canvas.hpp"

namespace bake {

namespace {
// Proportions of the face, as fractions of its size.
constexpr double EYE_SPACING = 0.46;
constexpr double EYE_RADIUS = 0.35;
// Height over width, so at size 100 an eye is 35 across from its centre and 39.2 up and down.
constexpr double EYE_TALL = 1.12;
constexpr double EYE_RAISE = 0.10;
// This and PUPIL are fractions of the eye's radius: at size 100 the iris has radius 27.3 and the
// pupil 14.7.
constexpr double IRIS = 0.78;
constexpr double PUPIL = 0.42;
constexpr double LINE = 0.045;
constexpr double CHEEK_SPACING = 0.76;
constexpr double CHEEK_DROP = 0.24;
constexpr double MOUTH_DROP = 0.38;

constexpr Rgba INK = Rgb(0x4a2560);

void SetColour(cairo_t* cr, Rgba c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

struct Iris {
    Rgba light, dark;
};

// Built on first use and kept until the program ends, so references into it stay valid.
const std::map<std::string, Iris>& Irises() {
    static const std::map<std::string, Iris> irises = {
        {"sky", {Rgb(0x7fd3ff), Rgb(0x1f6fc4)}},   {"mint", {Rgb(0x8ef0b8), Rgb(0x1d9a66)}},
        {"grape", {Rgb(0xc9a8ff), Rgb(0x6b3fc2)}}, {"honey", {Rgb(0xffd27a), Rgb(0xb86a14)}},
        {"berry", {Rgb(0xff9cc8), Rgb(0xc2306f)}},
    };
    return irises;
}

void OpenEye(cairo_t* cr, double x, double y, double r, const Iris& iris) {
    const double ry = r * EYE_TALL;
    // White of the eye, with a thin ink rim.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, EYE_TALL);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // The scale is undone before the stroke, since a stretched pen would make the rim thicker at
    // top and bottom. The path keeps its oval shape.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    SetColour(cr, INK);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);

    // Iris: a gradient from a light lower edge to a dark top, slightly low in the eye, as a cute look has it.
    const double ir = r * IRIS;
    const double iy = y + ry * 0.08;
    // Both ends share one x, so the colour changes only with height. The iris reaches slightly
    // past the ends, where the nearest end colour carries on.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - ir, 0, iy + ir);
    cairo_pattern_add_color_stop_rgb(g, 0, iris.dark.r, iris.dark.g, iris.dark.b);
    cairo_pattern_add_color_stop_rgb(g, 1, iris.light.r, iris.light.g, iris.light.b);
    cairo_save(cr);
    cairo_translate(cr, x, iy);
    cairo_scale(cr, 1, 1.06);
    cairo_arc(cr, 0, 0, ir, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference, so the gradient can be let go here.
    cairo_pattern_destroy(g);

    SetColour(cr, INK);
    cairo_arc(cr, x, iy, r * PUPIL, 0, 2 * M_PI);
    cairo_fill(cr);

    // Two highlights: a big one high on one side, a small one low on the other.
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Both eyes have the big highlight on the same side, not mirrored, as if lit by one light.
    cairo_arc(cr, x + r * 0.28, iy - r * 0.32, r * 0.26, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_arc(cr, x - r * 0.3, iy + r * 0.34, r * 0.11, 0, 2 * M_PI);
    cairo_fill(cr);
}

/// A happy closed eye: an arch, like "^".
void ArchEye(cairo_t* cr, double x, double y, double r, double width) {
    SetColour(cr, INK);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise because y points down, so 207 to 333 degrees is the top of the circle.
    // The lowered centre puts the arch between about 0.37 r above y and just below it.
    cairo_arc(cr, x, y + r * 0.35, r * 0.72, M_PI * 1.15, M_PI * 1.85);
    cairo_stroke(cr);
}

void Mouth(cairo_t* cr, double x, double y, double size, const std::string& kind) {
    const double w = size * LINE * 1.25;
    SetColour(cr, INK);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgba tongue = Rgb(0xff7a9c);
    if (kind == "smile") {
        cairo_arc(cr, x, y - size * 0.12, size * 0.20, M_PI * 0.18, M_PI * 0.82);
        cairo_stroke(cr);
    } else if (kind == "grin" || kind == "tongue") {
        // An open half-moon with a pink tongue inside.
        const double r = size * 0.19;
        cairo_move_to(cr, x - r, y - r * 0.35);
        // Going backwards from pi to 0 passes through the bottom, which gives the lower half of
        // the circle.
        cairo_arc_negative(cr, x, y - r * 0.35, r, M_PI, 0);
        cairo_close_path(cr);
        cairo_save(cr);
        // The clip holds the tongue inside the mouth: its circle reaches y + 1.37 r, while the
        // mouth ends at y + 0.65 r. The path is preserved so that the next fill can paint it in
        // ink.
        cairo_clip_preserve(cr);
        cairo_fill(cr);
        SetColour(cr, tongue);
        cairo_arc(cr, x, y + r * 0.75, r * 0.62, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        if (kind == "tongue") {
            // The restore brought back the ink colour and dropped the clip, so the colour is set
            // again and this tongue can hang below the lip, down to y + 0.97 r.
            SetColour(cr, tongue);
            cairo_arc(cr, x + r * 0.3, y + r * 0.55, r * 0.42, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (kind == "open") {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 1.2);
        cairo_arc(cr, 0, 0, size * 0.09, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
        SetColour(cr, tongue);
        cairo_arc(cr, x, y + size * 0.05, size * 0.05, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (kind == "cat") {
        const double r = size * 0.09;
        // Two cups side by side, their inner ends almost touching at x. Each is stroked alone,
        // because a second arc added to an open path would be joined to it by a line.
        cairo_arc_negative(cr, x - r, y - r * 0.2, r, M_PI, M_PI * 0.05);
        cairo_stroke(cr);
        cairo_arc_negative(cr, x + r, y - r * 0.2, r, M_PI * 0.95, 0);
        cairo_stroke(cr);
    } else {  // "grinbig": a wide grin
        // Any kind not matched above also lands here.
        const double r = size * 0.21;
        cairo_move_to(cr, x - r, y - r * 0.4);
        cairo_curve_to(cr, x - r * 0.6, y + r * 0.9, x + r * 0.6, y + r * 0.9, x + r, y - r * 0.4);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, x - r * 0.55, y - r * 0.35, r * 1.1, r * 0.22);
        cairo_fill(cr);
    }
}
}  // namespace

// A name added here needs a branch in Mouth, or it is drawn as the wide grin.
const std::vector<std::string>& MouthNames() {
    static const std::vector<std::string> names = {"smile", "grin", "tongue", "open", "cat", "grinbig"};
    return names;
}

// "round" has no branch of its own: anything but "happy" and "wink" gives two open eyes.
const std::vector<std::string>& EyeNames() {
    static const std::vector<std::string> names = {"round", "wink", "happy"};
    return names;
}

// These have to match the keys of Irises(), as a name missing there is painted as "sky".
const std::vector<std::string>& IrisNames() {
    static const std::vector<std::string> names = {"sky", "mint", "grape", "honey", "berry"};
    return names;
}

void PaintFace(cairo_t* cr, double x, double y, double size, const FaceStyle& style) {
    const auto found = Irises().find(style.iris);
    // "sky" must stay in the map, since at() throws on a missing key.
    const Iris& iris = found == Irises().end() ? Irises().at("sky") : found->second;
    const double r = size * EYE_RADIUS;
    const double ey = y - size * EYE_RAISE;
    const double left = x - size * EYE_SPACING;
    const double right = x + size * EYE_SPACING;

    // Cheeks first, so that eyes overlap them on a small face.
    const Rgba cheek = Rgb(0xff6fae);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, x + side * size * CHEEK_SPACING, y + size * CHEEK_DROP);
        // Flattens the gradient and the circle together, so the blush still fades to nothing
        // exactly at its edge.
        cairo_scale(cr, 1, 0.6);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 0.17);
        cairo_pattern_add_color_stop_rgba(g, 0, cheek.r, cheek.g, cheek.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, cheek.r, cheek.g, cheek.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, size * 0.17, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }

    if (style.eyes == "happy") {
        ArchEye(cr, left, ey, r, size * LINE * 1.3);
        ArchEye(cr, right, ey, r, size * LINE * 1.3);
    } else {
        OpenEye(cr, left, ey, r, iris);
        if (style.eyes == "wink") {
            ArchEye(cr, right, ey, r, size * LINE * 1.3);
        } else {
            OpenEye(cr, right, ey, r, iris);
        }
    }
    Mouth(cr, x, y + size * MOUTH_DROP, size, style.mouth);
}

}  // namespace bake
