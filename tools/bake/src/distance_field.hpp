#pragma once
// Exact Euclidean distance transform (two passes of lower parabolas), for finding room inside a silhouette
// and for growing one outwards.
#include <cstdint>
#include <vector>

namespace bake {

/// For each pixel, the distance in pixels to the nearest pixel where `seed` is true (0 on a seed). Pixels past
/// the picture's edge count as seeds when `edgeIsSeed`.
std::vector<float> DistanceTo(const std::vector<bool>& seed, int width, int height, bool edgeIsSeed);

struct Circle {
    float x = 0;
    float y = 0;
    float radius = 0;
};

/// The largest circle inside the pixels whose alpha is at least `threshold`. Among near-equal circles
/// (within a pixel) the one nearest the silhouette's middle wins, so a symmetric shape gets a centred face.
Circle LargestInscribedCircle(const std::vector<uint8_t>& alpha, int width, int height, uint8_t threshold = 128);

}  // namespace bake
