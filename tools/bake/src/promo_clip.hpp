#pragma once
// The clip our promotion plays: a doll hopping over a hill under a bright sky, drawn frame by frame.
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

inline constexpr int PROMO_FRAMES = 24;
inline constexpr int PROMO_CENTISECONDS = 8;  // a frame: the hop takes about two seconds

/// The clip as a looping GIF of width x height, with the doll drawn from `dollSvg`.
std::vector<uint8_t> PromoClip(const std::string& dollSvg, int width, int height);

}  // namespace bake
