/*
 * Draws SVG text onto canvases with librsvg and cairo. Each call parses the document, renders it
 * once and releases it. The functions that return a new canvas render at twice the size and halve
 * the result, which smooths the edges. Failures are thrown with the caller's label in front.
 */
#include "svg_render.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "bake_error.hpp"

namespace bake {

namespace {
// The caller owns the returned handle and must pass it on to the drawing step, which releases it.
RsvgHandle* Open(const std::string& document, const std::string& what) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (!handle) {
        // The message is copied before the error that holds it is freed.
        const std::string reason = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        throw BakeError(what + ": not a drawing (" + reason + ")");
    }
    return handle;
}

// Takes over the handle and releases it, whether or not the drawing succeeds, so it must not be
// used afterwards.
void Draw(RsvgHandle* handle, Canvas& canvas, const RsvgRectangle& viewport, const std::string& what) {
    GError* error = nullptr;
    cairo_t* cr = canvas.Draw();
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        const std::string reason = error ? error->message : "cannot be drawn";
        if (error) g_error_free(error);
        throw BakeError(what + ": " + reason);
    }
    canvas.MarkDirty();
}
}  // namespace

void DrawSvg(const std::string& document, Canvas& canvas, double x, double y, double size, const std::string& what) {
    Draw(Open(document, what), canvas, {x, y, size, size}, what);
}

Canvas RenderSvgWide(const std::string& document, int width, const std::string& what) {
    RsvgHandle* handle = Open(document, what);
    double w = 0, h = 0;
    // A drawing without a usable size in pixels is treated as square.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) w = h = 1;
    // Keeps the drawing's proportions: a 300 by 150 drawing at width 200 becomes 100 high. Very
    // flat drawings still get one row.
    const int height = std::max(1, static_cast<int>(std::lround(width * h / w)));
    Canvas twice(width * 2, height * 2);
    Draw(handle, twice, {0, 0, width * 2.0, height * 2.0}, what);
    return twice.Halved();
}

Canvas RenderSvg(const std::string& document, int size, const std::string& what) {
    Canvas twice(size * 2, size * 2);
    DrawSvg(document, twice, 0, 0, size * 2, what);
    return twice.Halved();
}

}  // namespace bake
