/*
 * Draws a line as a flat ribbon turned to the eye: each point becomes two vertices, one on either
 * side, with colour and width blended from start to end, and Batch gets two triangles per segment.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void LineRenderer::Draw(const DrawView& view) {
    std::vector<Vec3> points;
    for (const Vec3& p : positions) points.push_back(useWorldSpace ? p : Xform().TransformPoint(p));
    if (loop && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // From the point before to the one after, so both segments at a bend share one slanted
        // edge; an end uses its single neighbour.
        const Vec3 along = Normalized(points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]);
        const Vec3 toEye = view.camera.orthographic ? -view.forward : Normalized(view.position - points[i]);
        Vec3 side = Normalized(glm::cross(along, toEye));
        // A line running straight at the eye has no sideways direction, and a zero side would fold
        // the ribbon to nothing.
        if (side == Vec3{0}) side = view.up;
        const float half = Lerp(startWidth, endWidth, t) / 2;
        const Color c{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                      Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
        const uint32_t packed = PackColor(c);
        vertices.push_back({points[i] - side * half, {t, 0}, packed});
        vertices.push_back({points[i] + side * half, {t, 1}, packed});
        if (i + 1 < n) {
            // Segment 1 starts at vertex 2 and gives 2, 3, 5 and 2, 5, 4.
            const auto a = static_cast<uint32_t>(2 * i);
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    Batch::Get().Add(texture.get(), vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace engine
