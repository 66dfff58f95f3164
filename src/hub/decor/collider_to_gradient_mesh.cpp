/*
 * Copies the leading points of the collider's outline into rows, each lower than the last, joins
 * neighbouring rows with triangles, and leaves normals and display to the base class's Show.
 */
#include "hub/decor/collider_to_gradient_mesh.hpp"

#include <algorithm>

namespace knickets {

void ColliderToGradientMesh::UpdateMesh() {
    const std::vector<engine::Vec2>* outline = Outline();
    if (!outline) return;
    // This only counts; the rows then take that many points from the front, so points in range
    // must come first.
    const auto used = static_cast<uint32_t>(std::count_if(outline->begin(), outline->end(), [&](engine::Vec2 p) {
        return p.y >= ignorePointsBetween.x && p.y <= ignorePointsBetween.y;
    }));
    const auto rows = static_cast<uint32_t>(std::max(numberOfLayers, 2));
    auto band = std::make_shared<engine::Mesh>();
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t k = 0; k < used; ++k) {
            const engine::Vec2 p = (*outline)[k];
            band->positions.push_back({p.x, p.y - spaceBetweenLayers * static_cast<float>(r), 0});
            // Across, the picture runs over the whole band's vertex count, as the stored bands expect.
            band->uvs.push_back({static_cast<float>(k) / static_cast<float>(used * rows - 1),
                                 1 - static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    for (uint32_t r = 0; r + 1 < rows; ++r)
        for (uint32_t k = 1; k < used; ++k) {
            // With three points and two rows, k = 1 gives top 1 and below 4: triangles (1, 3, 0)
            // and (1, 4, 3).
            const uint32_t top = used * r + k, below = used * (r + 1) + k;
            band->indices.insert(band->indices.end(), {top, below - 1, top - 1, top, below, below - 1});
        }
    mesh = band;
    Show(std::move(band));
}

}  // namespace knickets
