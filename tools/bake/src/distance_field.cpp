/*
 * Measures how far each pixel lies from the nearest seed, and uses that to find the roomiest spot
 * in a silhouette. DistanceTo runs Pass down the columns and then along the rows, keeping
 * distances squared until the end. LargestInscribedCircle seeds the pixels outside the silhouette,
 * so a pixel's distance is the radius of the circle that fits around it.
 */
#include "distance_field.hpp"

#include <cmath>
#include <limits>

namespace bake {

namespace {
// Finite on purpose: two infinities subtracted in Pass would give NaN. With no seed at all,
// distances come out near a million.
constexpr float FAR = 1e12f;

// One row or column: squared distances in f, out in d (Felzenszwalb and Huttenlocher's lower envelope).
void Pass(const float* f, float* d, int n, std::vector<int>& v, std::vector<double>& z) {
    v.resize(n);
    z.resize(n + 1);
    // Where the parabolas rooted at p and q cross: roots 0 and 4, both with f 0, meet at 2.
    auto meet = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p)); };
    int k = 0;
    // v holds the roots of the parabolas on the envelope, and parabola k is lowest from z[k] to
    // z[k + 1]. The infinite ends stop both while loops, so k stays in range. For f = 0, FAR, FAR,
    // 0 the result is 0, 1, 1, 0. n must be at least 1.
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = q - v[k];
        d[q] = static_cast<float>(dq * dq + f[v[k]]);
    }
}
}  // namespace

std::vector<float> DistanceTo(const std::vector<bool>& seed, int width, int height, bool edgeIsSeed) {
    // A one-pixel frame of seeds stands for "outside the picture".
    const int pad = edgeIsSeed ? 1 : 0;
    const int w = width + 2 * pad;
    const int h = height + 2 * pad;
    std::vector<float> grid(static_cast<size_t>(w) * h, edgeIsSeed ? 0.f : FAR);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid[(y + pad) * w + x + pad] = seed[static_cast<size_t>(y) * width + x] ? 0.f : FAR;

    std::vector<int> v;
    std::vector<double> z;
    std::vector<float> in(std::max(w, h));
    std::vector<float> out(std::max(w, h));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) in[y] = grid[y * w + x];
        Pass(in.data(), out.data(), h, v, z);
        for (int y = 0; y < h; ++y) grid[y * w + x] = out[y];
    }
    // The grid now holds squared vertical distances, and this pass adds the squared horizontal
    // part, so the root waits until both are done.
    for (int y = 0; y < h; ++y) {
        Pass(&grid[static_cast<size_t>(y) * w], out.data(), w, v, z);
        std::copy(out.begin(), out.begin() + w, grid.begin() + static_cast<long>(y) * w);
    }
    std::vector<float> result(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) result[y * width + x] = std::sqrt(grid[(y + pad) * w + x + pad]);
    return result;
}

Circle LargestInscribedCircle(const std::vector<uint8_t>& alpha, int width, int height, uint8_t threshold) {
    std::vector<bool> outside(alpha.size());
    double sumX = 0, sumY = 0, count = 0;
    for (size_t i = 0; i < alpha.size(); ++i) {
        outside[i] = alpha[i] < threshold;
        if (!outside[i]) {
            sumX += static_cast<double>(i % width);
            sumY += static_cast<double>(i / width);
            ++count;
        }
    }
    if (count == 0) return {width / 2.f, height / 2.f, 0};
    const float midX = static_cast<float>(sumX / count);
    const float midY = static_cast<float>(sumY / count);
    const std::vector<float> room = DistanceTo(outside, width, height, true);
    float best = 0;
    for (const float r : room) best = std::max(best, r);
    Circle circle{midX, midY, 0};
    float nearest = FAR;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float r = room[static_cast<size_t>(y) * width + x];
            // Pixels up to one short of the best radius still compete, so with a best of 40 any
            // pixel with 39 or more can win by being nearer the middle. The circle keeps that
            // pixel's own radius, and the first in row order wins a tie.
            if (r < best - 1.f) continue;
            const float d = (x - midX) * (x - midX) + (y - midY) * (y - midY);
            if (d < nearest) {
                nearest = d;
                circle = {float(x), float(y), r};
            }
        }
    }
    return circle;
}

}  // namespace bake
