#pragma once
// A picture's smaller levels for a texture, made here rather than on the graphics card: a software
// renderer builds them through its drawing pipeline, and makes the upload wait for the frame in flight.
#include "engine/render/image.hpp"

namespace engine {

/// The next level down: half the size (at least one pixel), each pixel the plain average of the 2x2 block
/// above it, channels as stored. An odd last row or column is left out, as a box filter does.
Image HalvePicture(const Image& image);

/// Halved until no side is longer than `largestSide` (while both sides have more than one pixel to halve);
/// 0 leaves it whole. A white picture (Image::IsWhite) stays white: only its coverage is drawn, and averaging
/// its colour with the clear pixels beside its edge would grey it.
Image ReducePicture(Image picture, int largestSide);

}  // namespace engine
