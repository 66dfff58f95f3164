/*
 * Turns a polygon collider's outline into a flat mesh: points become vertices, their place in the
 * bounding box becomes the picture coordinates, and ear clipping supplies the triangles. Both
 * forms of UpdateMesh end in Show, which adds normals and hands the mesh to the renderer. The mesh
 * is also remembered, so that OnDestroy can tell its own from another.
 */
#include "hub/decor/collider_to_mesh.hpp"

#include <cmath>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "hub/decor/ear_clipping.hpp"

namespace knickets {

void RecalculateNormals(engine::Mesh& mesh) {
    mesh.normals.assign(mesh.positions.size(), engine::Vec3{0});
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const engine::Vec3 face =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        // The cross product is left unscaled, its length being twice the triangle's area, so
        // larger triangles weigh more.
        for (uint32_t i : {a, b, c}) mesh.normals[i] += face;
    }
    // A vertex in no triangle, or only in flat ones, has a zero sum that cannot be normalized, so
    // it faces +z.
    for (engine::Vec3& n : mesh.normals) n = glm::length(n) > 0 ? glm::normalize(n) : engine::Vec3{0, 0, 1};
}

const std::vector<engine::Vec2>* ColliderToMesh::Outline() {
    if (!polyCollider) polyCollider = Host().Get<engine::PolygonCollider2D>();
    const engine::PolygonCollider2D* collider = polyCollider.Get();
    return collider ? &collider->Points() : nullptr;
}

void ColliderToMesh::UpdateMesh(std::vector<engine::Vec2> points) {
    if (auto* own = Host().Get<engine::PolygonCollider2D>()) own->SetPoints(std::move(points));
    UpdateMesh();
}

void ColliderToMesh::UpdateMesh() {
    const std::vector<engine::Vec2>* outline = Outline();
    if (!outline) return;
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Vec2 lo{INFINITY}, hi{-INFINITY};
    for (const engine::Vec2& p : *outline) {
        mesh->positions.push_back({p.x, p.y, 0});
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (const engine::Vec2& p : *outline) {
        const float u = (p.x - lo.x) / (hi.x - lo.x);
        // The top of the box gets v = 0: in a box from 0 to 10, height 4 gives 0.6, which
        // roundToInt turns into 1.
        float v = 1 - (p.y - lo.y) / (hi.y - lo.y);
        if (roundToInt) v = std::nearbyint(v);  // halves go to the even edge
        mesh->uvs.push_back({u, v});
    }
    mesh->indices = ear_clipping::Triangulate(*outline);
    Show(std::move(mesh));
}

void ColliderToMesh::Show(std::shared_ptr<engine::Mesh> mesh) {
    RecalculateNormals(*mesh);
    mesh->MarkChanged();
    built_ = mesh;
    if (auto* renderer = Host().Get<engine::MeshRenderer>()) renderer->mesh = std::move(mesh);
}

void ColliderToMesh::OnDestroy() {
    // A mesh that something else has put on the renderer since then is left alone.
    if (auto* renderer = Host().Get<engine::MeshRenderer>(); renderer && renderer->mesh == built_)
        renderer->mesh.reset();
    built_.reset();
}

}  // namespace knickets
