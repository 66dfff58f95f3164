#pragma once
// A picture's smaller levels for a texture, made here rather than on the graphics card: a software
// renderer builds them through its drawing pipeline, and makes the upload wait for the frame in flight.
#include "engine/render/image.hpp"

namespace engine {

/// The next level down: half the size (at least one pixel), each pixel the plain average of the 2x2 block
/// above it, channels as stored. An odd last row or column is left out, as a box filter does.
Image HalvePicture(const Image& image);

}  // namespace engine
