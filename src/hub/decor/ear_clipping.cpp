#include "hub/decor/ear_clipping.hpp"

#include <algorithm>
#include <numeric>

namespace knickets::ear_clipping {

namespace {
constexpr float FLAT = 1e-7f;  // a corner this close to straight is no ear

float Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Inside(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Whether the corner at `v` between `u` and `w` can be cut off: it turns left and holds no other point.
bool IsEar(const std::vector<engine::Vec2>& pts, const std::vector<uint32_t>& ring, size_t u, size_t v, size_t w) {
    const engine::Vec2 a = pts[ring[u]], b = pts[ring[v]], c = pts[ring[w]];
    if (Cross(a, b, c) < FLAT) return false;
    for (size_t p = 0; p < ring.size(); ++p) {
        if (p == u || p == v || p == w) continue;
        if (Inside(pts[ring[p]], a, b, c)) return false;
    }
    return true;
}
}  // namespace

float SignedArea(const std::vector<engine::Vec2>& outline) {
    float area = 0;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const engine::Vec2 p = outline[(i + n - 1) % n], q = outline[i];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

std::vector<uint32_t> Triangulate(const std::vector<engine::Vec2>& outline) {
    std::vector<uint32_t> triangles;
    const size_t n = outline.size();
    if (n < 3) return triangles;
    std::vector<uint32_t> ring(n);
    std::iota(ring.begin(), ring.end(), 0u);
    if (SignedArea(outline) <= 0) std::reverse(ring.begin(), ring.end());

    // Walk round the ring; a whole lap without an ear means the outline crosses itself, so stop there.
    size_t tries = 2 * ring.size();
    for (size_t v = ring.size() - 1; ring.size() > 2;) {
        if (tries-- == 0) break;
        const size_t u = v % ring.size();
        v = (u + 1) % ring.size();
        const size_t w = (v + 1) % ring.size();
        if (!IsEar(outline, ring, u, v, w)) continue;
        triangles.insert(triangles.end(), {ring[u], ring[v], ring[w]});
        ring.erase(ring.begin() + static_cast<long>(v));
        tries = 2 * ring.size();
    }
    return triangles;
}

}  // namespace knickets::ear_clipping
