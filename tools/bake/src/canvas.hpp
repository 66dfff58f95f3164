#pragma once
// A picture being baked: a cairo image surface, premultiplied ARGB in native byte order.
#include <cairo.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A straight (not premultiplied) colour, 0..1 per channel.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

/// 0xrrggbb as a colour.
constexpr Rgba Rgb(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

Rgba Unpack(uint32_t pixel);
uint32_t Pack(Rgba colour);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_surface_t* Surface() const { return surface_; }
    /// Flushes cairo first; call MarkDirty after writing through it.
    uint32_t* Pixels();
    const uint32_t* Pixels() const;
    void MarkDirty();

    /// A new cairo context on this canvas; the caller destroys it.
    cairo_t* Draw() const { return cairo_create(surface_); }
    /// Draws another canvas over this one at (x, y), scaled by `scale`.
    void Paint(const Canvas& other, double x = 0, double y = 0, double scale = 1, double alpha = 1);

    /// Each 2x2 block averaged: the smooth half size of a picture drawn at twice the size needed.
    Canvas Halved() const;
    /// Smoothly resized to fit width x height.
    Canvas Resized(int width, int height) const;
    Canvas Copy() const;
    /// The part (x, y, width, height); pixels past the edge are clear.
    Canvas Cropped(int x, int y, int width, int height) const;
    /// The smallest rectangle holding every pixel that is not fully clear: x, y, width, height.
    std::array<int, 4> Bounds() const;
    /// 0..255 coverage per pixel, row by row.
    std::vector<uint8_t> Alpha() const;

    void SavePng(const std::filesystem::path& file) const;
    static Canvas LoadPng(const std::filesystem::path& file);

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace bake
