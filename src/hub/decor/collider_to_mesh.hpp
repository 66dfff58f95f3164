#pragma once
// A flat shape drawn from its own 2D outline, so that the ground or hill a child sees is exactly the
// one things bump into. The picture is stretched over the outline's box.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class ColliderToMesh : public engine::Component {
public:
    engine::Ref<engine::PolygonCollider2D> polyCollider;  // the one on this object when unset
    bool roundToInt = false;                              // the picture's rows snap to its top or bottom edge

    void OnEnable() override { UpdateMesh(); }
    void OnDestroy() override;
    virtual void UpdateMesh();
    /// Gives the collider this outline, then draws it.
    void UpdateMesh(std::vector<engine::Vec2> points);

protected:
    /// The collider's outline, or nothing when there is no collider.
    const std::vector<engine::Vec2>* Outline();
    /// Puts `mesh` on this object's renderer with fresh normals; it replaces and drops the one before.
    void Show(std::shared_ptr<engine::Mesh> mesh);

private:
    std::shared_ptr<engine::Mesh> built_;
};

/// Normals from the triangles around each vertex.
void RecalculateNormals(engine::Mesh& mesh);

}  // namespace knickets
