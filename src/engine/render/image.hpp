#pragma once
// Pixels in memory: RGBA8, rows from the top, as in a PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});
    bool Empty() const { return width == 0 || height == 0; }
    Color At(int x, int y) const;
    void Set(int x, int y, Color c);
    /// Whether every pixel that shows at all is white: the picture is then all in its alpha, and is
    /// tinted where it is drawn.
    bool IsWhite() const;

    /// PNG, JPEG or GIF (first frame) bytes; nullopt and a reason when they are not a picture.
    static std::optional<Image> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::optional<Image> Load(const std::string& file, std::string* error = nullptr);
    /// Without alpha the file is 24-bit RGB, for pictures that are opaque anyway (a photo of the screen).
    std::vector<uint8_t> EncodePng(bool withAlpha = true) const;
    bool SavePng(const std::string& file) const;
};

}  // namespace engine
