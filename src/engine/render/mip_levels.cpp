/*
 * Shrinks four-channel pictures by averaging 2x2 blocks; ReducePicture runs HalvePicture over and
 * over until the longer side fits or the shorter one is down to a pixel.
 */
#include "engine/render/mip_levels.hpp"

#include <algorithm>

namespace engine {

Image HalvePicture(const Image& image) {
    Image half;
    half.width = std::max(1, image.width / 2);
    half.height = std::max(1, image.height / 2);
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    // With no pixels to read, the result keeps the halved size and is all zero bytes.
    if (image.rgba.empty()) return half;
    const auto at = [&](int x, int y) { return image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4; };
    for (int y = 0; y < half.height; ++y) {
        // The clamp lets a side of one pixel halve: at height 1, y0 and y1 are both 0 and the row
        // counts twice.
        const int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
            const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            uint8_t* out = half.rgba.data() + (static_cast<size_t>(y) * half.width + x) * 4;
            // Adding 2 rounds to nearest: 1, 1, 1, 0 gives 1, not 0.
            for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return half;
}

Image ReducePicture(Image picture, int largestSide) {
    if (largestSide <= 0 || std::max(picture.width, picture.height) <= largestSide) return picture;
    const bool white = picture.IsWhite();
    // A 1024x2 picture with a limit of 256 stops at 512x1, still over the limit.
    while (std::max(picture.width, picture.height) > largestSide && std::min(picture.width, picture.height) > 1)
        picture = HalvePicture(picture);
    if (white)
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) std::fill_n(picture.rgba.begin() + i, 3, 255);
    return picture;
}

}  // namespace engine
