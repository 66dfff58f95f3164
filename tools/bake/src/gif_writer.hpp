#pragma once
// Animated GIFs from baked frames, for the clips the game plays (our promotion). Colours are snapped
// to a fixed cube of 252, which flat cartoon drawing survives well.
#include <cstdint>
#include <vector>

#include "canvas.hpp"

namespace bake {

/// Every frame the same size, each shown `centiseconds`; the picture loops for ever.
std::vector<uint8_t> EncodeGif(const std::vector<Canvas>& frames, int centiseconds);

}  // namespace bake
