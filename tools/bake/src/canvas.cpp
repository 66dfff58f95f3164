/*
 * Wraps one cairo image surface that can be changed in two ways: by drawing through a cairo
 * context, or by reading and writing the raw pixels. Halved, Resized, Copy and Cropped each build
 * a new Canvas and leave the source picture as it was. Code that writes raw pixels gets them from
 * Pixels() and calls MarkDirty() before cairo uses the surface again. Unpack and Pack stand
 * between the premultiplied pixels in memory and straight colour.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake_error.hpp"

namespace bake {

// Dividing by alpha undoes the premultiplication: 0x80400000 has alpha 128/255 and red 64/255, so
// straight red is 0.5. A fully clear pixel returns early because there is nothing to divide by,
// and min holds a channel stored above its alpha to 1.
Rgba Unpack(uint32_t pixel) {
    const float a = static_cast<float>(pixel >> 24) / 255.f;
    if (a <= 0) return {};
    auto channel = [&](int shift) { return std::min(1.f, static_cast<float>((pixel >> shift) & 0xff) / 255.f / a); };
    return {channel(16), channel(8), channel(0), a};
}

uint32_t Pack(Rgba c) {
    const float a = std::clamp(c.a, 0.f, 1.f);
    // Clamping before the multiplication keeps each colour byte at or below the alpha byte, as
    // premultiplied data requires. Red 1 at alpha 0.5 gives 127.5 for both, and both round to 128.
    auto byte = [&](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * a * 255.f)); };
    return static_cast<uint32_t>(std::lround(a * 255.f)) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw BakeError("cannot make a picture that large");
}

Canvas::~Canvas() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The source keeps a null surface, which its destructor skips, so the surface is freed once.
Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(std::exchange(other.surface_, nullptr)) {}

// The other canvas takes this one's old surface and frees it when it is destroyed.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    return *this;
}

uint32_t* Canvas::Pixels() {
    cairo_surface_flush(surface_);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_));
}

const uint32_t* Canvas::Pixels() const {
    cairo_surface_flush(surface_);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

void Canvas::MarkDirty() {
    cairo_surface_mark_dirty(surface_);
}

void Canvas::Paint(const Canvas& other, double x, double y, double scale, double alpha) {
    cairo_t* cr = Draw();
    // Translating before scaling keeps x and y in this canvas's own pixels, whatever the scale.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, other.surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_destroy(cr);
}

Canvas Canvas::Halved() const {
    Canvas half(width_ / 2, height_ / 2);
    const uint32_t* src = Pixels();
    uint32_t* dst = half.Pixels();
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            // Rows are stepped by width_ because ARGB32 takes four bytes a pixel and so has no
            // padding at the row ends. An odd last row or column is left out.
            const uint32_t* p = src + (2 * y) * width_ + 2 * x;
            const uint32_t quad[4] = {p[0], p[1], p[width_], p[width_ + 1]};
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = 2;  // rounds to nearest
                // Averaging premultiplied bytes lets clear pixels add no colour of their own.
                // Bytes 255, 255, 0, 0 sum to 512 with the rounding 2, and give 128.
                for (const uint32_t q : quad) sum += (q >> shift) & 0xff;
                out |= (sum / 4) << shift;
            }
            dst[y * half.width_ + x] = out;
        }
    }
    half.MarkDirty();
    return half;
}

Canvas Canvas::Resized(int width, int height) const {
    // Halving first keeps cairo's filter from skipping pixels on large reductions.
    if (width * 2 <= width_ && height * 2 <= height_ && width_ % 2 == 0 && height_ % 2 == 0)
        return Halved().Resized(width, height);
    Canvas out(width, height);
    if (width == width_ && height == height_) {
        out.Paint(*this);
        return out;
    }
    cairo_t* cr = out.Draw();
    // The axes scale separately, so a different aspect ratio stretches the picture. Going from
    // 1024 to 200 square, two halvings reach 256 and this step does the rest.
    cairo_scale(cr, static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

Canvas Canvas::Copy() const {
    Canvas out(width_, height_);
    out.Paint(*this);
    return out;
}

Canvas Canvas::Cropped(int x, int y, int width, int height) const {
    Canvas out(width, height);
    out.Paint(*this, -x, -y);
    return out;
}

std::array<int, 4> Canvas::Bounds() const {
    const uint32_t* p = Pixels();
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (p[static_cast<size_t>(y) * width_ + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // No pixel moved right from -1, so the picture is empty. Otherwise both ends are inclusive:
    // columns 3 to 7 give a width of 5.
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

std::vector<uint8_t> Canvas::Alpha() const {
    std::vector<uint8_t> alpha(static_cast<size_t>(width_) * height_);
    const uint32_t* p = Pixels();
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<uint8_t>(p[i] >> 24);
    return alpha;
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // Written beside and renamed, so a reader never sees half a picture.
    const std::filesystem::path part = file.string() + ".part";
    if (cairo_surface_write_to_png(surface_, part.c_str()) != CAIRO_STATUS_SUCCESS)
        throw BakeError(file.string() + ": cannot be written");
    std::filesystem::rename(part, file);
}

Canvas Canvas::LoadPng(const std::filesystem::path& file) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        Fail(file.string(), 0, "is not a readable PNG");
    }
    // The loaded surface may have another pixel format, such as one without alpha, so it is
    // redrawn into a Canvas, which is ARGB32 throughout.
    Canvas out(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = out.Draw();
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return out;
}

}  // namespace bake
