#include "svg_render.hpp"

#include <librsvg/rsvg.h>

#include "bake_error.hpp"

namespace bake {

void DrawSvg(const std::string& document, Canvas& canvas, double x, double y, double size, const std::string& what) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (!handle) {
        const std::string reason = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        throw BakeError(what + ": not a drawing (" + reason + ")");
    }
    cairo_t* cr = canvas.Draw();
    const RsvgRectangle viewport{x, y, size, size};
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

Canvas RenderSvg(const std::string& document, int size, const std::string& what) {
    Canvas twice(size * 2, size * 2);
    DrawSvg(document, twice, 0, 0, size * 2, what);
    return twice.Halved();
}

}  // namespace bake
