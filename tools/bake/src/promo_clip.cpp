/*
 * Paints each frame from scratch and hands the whole list to the GIF encoder. A frame depends only
 * on its index, the size and the doll's SVG, so frames share no state. The sky, sun and hill are
 * drawn first through one cairo context, which is released before the doll is drawn on top.
 */
#include "promo_clip.hpp"

#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "gif_writer.hpp"
#include "svg_render.hpp"

namespace bake {

namespace {
constexpr double HILL_TOP = 0.72;   // of the height
constexpr double DOLL_SIZE = 0.42;  // of the height
constexpr double HOP_HEIGHT = 0.18;
constexpr int HOPS = 2;  // across the screen, once per loop

Canvas Frame(const std::string& dollSvg, int width, int height, int index) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.Draw();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.72, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.93, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 1.0, 0.86, 0.35);  // the sun
    cairo_arc(cr, width * 0.82, height * 0.2, height * 0.1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.38, 0.80, 0.45);  // the hill
    cairo_save(cr);
    cairo_translate(cr, width * 0.5, height * (HILL_TOP + 0.45));
    cairo_scale(cr, width * 0.9, height * 0.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The scaling that turns the unit circle into an ellipse is undone before the fill. Cairo
    // keeps the path, as it is not part of the saved state.
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_destroy(cr);

    const double t = double(index) / PROMO_FRAMES;
    const double size = height * DOLL_SIZE;
    // At index 0 the doll is just off the left edge, and t = 1 would put it just off the right.
    // The last frame stops one step short of that, so the loop restarts without a repeated frame
    // or a visible jump.
    const double x = -size + t * (width + size);
    const double hop = std::abs(std::sin(t * HOPS * std::numbers::pi));
    const double y = height * HILL_TOP - size - hop * height * HOP_HEIGHT;
    DrawSvg(dollSvg, canvas, x, y, size, "the promotion's doll");
    return canvas;
}
}  // namespace

std::vector<uint8_t> PromoClip(const std::string& dollSvg, int width, int height) {
    std::vector<Canvas> frames;
    for (int i = 0; i < PROMO_FRAMES; ++i) frames.push_back(Frame(dollSvg, width, height, i));
    return EncodeGif(frames, PROMO_CENTISECONDS);
}

}  // namespace bake
