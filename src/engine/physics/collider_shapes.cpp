// The shapes' sizes, their inside tests, and their surfaces as triangles.
#include <glm/gtc/constants.hpp>

#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {

// Corners of a unit cube and its twelve outward-facing triangles.
constexpr float CUBE[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// Three corner numbers per triangle, two triangles per face. The order sets the facing: 0, 2, 1
// has its cross product along -z, the side that face lies on.
constexpr int CUBE_TRIANGLES[36] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                    3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};

// Corners are scaled and shifted in local space before the transform, so the box turns and
// stretches with its object. Indices count from the vertices already in the list: with 8 there,
// the first triangle becomes 8, 10, 9.
void AppendBox(const Transform& t, Vec3 center, Vec3 half, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    const int base = int(vertices.size());
    for (const auto& c : CUBE) vertices.push_back(t.TransformPoint(center + Vec3{c[0], c[1], c[2]} * half));
    for (int i : CUBE_TRIANGLES) indices.push_back(base + i);
}

float MaxAxis(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Projects p onto the line through a and b and clamps to the ends. For a (0, 0, 0), b (0, 2, 0)
// and p (1, 3, 0), t is 6 / 4, clamped to 1, which gives b. When a and b coincide, t is 0, which
// avoids dividing by zero.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? Clamp01(glm::dot(p - a, ab) / len2) : 0.f;
    return a + ab * t;
}

}  // namespace

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    Rebuild();
}
void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    Rebuild();
}
bool BoxCollider::Contains(Vec3 worldPoint) const {
    // In local space the box is aligned to the axes, so comparing with the half extents is enough,
    // whatever the object's rotation.
    const Vec3 local = Xform().InverseTransformPoint(worldPoint) - center_;
    const Vec3 half = glm::abs(size_) / 2.f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}
void BoxCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    AppendBox(Xform(), center_, size_ / 2.f, vertices, indices);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}
void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    Rebuild();
}
float SphereCollider::WorldRadius() const {
    // Radius 0.5 under scale (1, -4, 2) gives 2.
    return std::abs(radius_) * MaxAxis(Xform().LossyScale());
}
bool SphereCollider::Contains(Vec3 worldPoint) const {
    return glm::distance(Xform().TransformPoint(center_), worldPoint) <= WorldRadius();
}
void SphereCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // A sphere stands in the navigation mesh as the box around it.
    const float r = WorldRadius();
    const Vec3 c = Xform().TransformPoint(center_);
    const int base = int(vertices.size());
    // Only the centre goes through the transform. The radius is already in world units, so the
    // corners are offset along the world axes and the box does not turn with the object.
    for (const auto& k : CUBE) vertices.push_back(c + Vec3{k[0], k[1], k[2]} * r);
    for (int i : CUBE_TRIANGLES) indices.push_back(base + i);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}
void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Rebuild();
}
void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    Rebuild();
}
void CapsuleCollider::WorldSegment(Vec3& a, Vec3& b, float& radius) const {
    const Vec3 scale = glm::abs(Xform().LossyScale());
    radius = std::abs(radius_) * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 at scale 1 give a half height of 1, with cap centres 0.5 above and
    // below the middle. The max keeps the half height from falling below the radius: a capsule too
    // short for its caps has both centres in one place and acts as a sphere.
    const float halfHeight = std::max(std::abs(height_) * scale.y / 2.f, radius);
    const Vec3 center = Xform().TransformPoint(center_);
    const Vec3 up = Xform().Up();
    a = center - up * (halfHeight - radius);
    b = center + up * (halfHeight - radius);
}
bool CapsuleCollider::Contains(Vec3 worldPoint) const {
    Vec3 a, b;
    float r;
    WorldSegment(a, b, r);
    // The capsule is every point within the radius of the line between its cap centres.
    return glm::distance(ClosestOnSegment(a, b, worldPoint), worldPoint) <= r;
}
void CapsuleCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const float r = std::abs(radius_);
    // These are local sizes, unlike those of WorldSegment, because AppendBox applies the object's
    // scale itself. The half height is at least the radius here too.
    AppendBox(Xform(), center_, Vec3{r, std::max(std::abs(height_) / 2, r), r}, vertices, indices);
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    Rebuild();
}
void MeshCollider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // Shifts the mesh's own indices past the vertices that earlier colliders put in the shared
    // list.
    const int base = int(vertices.size());
    for (Vec3 v : vertices_) vertices.push_back(Xform().TransformPoint(v));
    for (int i : indices_) indices.push_back(base + i);
}

}  // namespace engine
