#pragma once
// A band hanging under the top of a 2D outline, in rows, for a picture that fades from top to bottom
// (a hill's grass into its earth, a wave into the deep).
#include <memory>

#include "hub/decor/collider_to_mesh.hpp"

namespace knickets {

class ColliderToGradientMesh : public ColliderToMesh {
public:
    /// Outline points whose height lies in [x, y] are used; they must lead the outline.
    engine::Vec2 ignorePointsBetween{-INFINITY, INFINITY};
    int numberOfLayers = 2;              // rows of points, at least 2
    float spaceBetweenLayers = 50;       // world units from one row to the next
    std::shared_ptr<engine::Mesh> mesh;  // the band built last

    void UpdateMesh() override;
};

}  // namespace knickets
