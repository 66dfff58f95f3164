#pragma once
// A 3D collider. It follows its object's transform; on an object with a `Rigidbody` above it, it becomes
// part of that body. Solid colliders touch; trigger colliders only report who is inside them.
#include <memory>
#include <vector>

#include "engine/physics/ray.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
class World3D;
}  // namespace detail

struct PhysicsMaterial {
    float bounciness = 0;  // 0 stops dead, 1 keeps all the speed; two touching materials average
    float friction = 0.6f;
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    /// The body this collider belongs to, or null for static scenery.
    Rigidbody* AttachedRigidbody() const;
    /// Whether a world point lies inside the collider (casts skip colliders they start inside).
    virtual bool Contains(Vec3 worldPoint) const = 0;
    /// The collider's surface as world triangles, for building navigation meshes.
    virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Call after changing a size: the shape is built again before the next step or query.
    void Rebuild();

private:
    friend class detail::World3D;
    std::unique_ptr<detail::ColliderState> state_;
    bool isTrigger_ = false;
    PhysicsMaterial material_;
};

/// Half extents are half of `Size()`; both are in the object's local units.
class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size_; }
    Vec3 Center() const { return center_; }
    void SetSize(Vec3 size);
    void SetCenter(Vec3 center);
    bool Contains(Vec3 worldPoint) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    Vec3 size_{1};
    Vec3 center_{0};
};

/// The radius is scaled by the largest of the object's scale axes.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    Vec3 Center() const { return center_; }
    void SetRadius(float radius);
    void SetCenter(Vec3 center);
    float WorldRadius() const;
    bool Contains(Vec3 worldPoint) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    float radius_ = 0.5f;
    Vec3 center_{0};
};

/// Upright along local y; `Height()` includes both caps.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    Vec3 Center() const { return center_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetCenter(Vec3 center);
    /// The world points at the two cap centres, and the world radius.
    void WorldSegment(Vec3& a, Vec3& b, float& radius) const;
    bool Contains(Vec3 worldPoint) const override;
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Vec3 center_{0};
};

/// Triangles in the object's local space. Only for scenery: a mesh on a dynamic body is ignored.
class MeshCollider : public Collider {
public:
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    bool Contains(Vec3) const override { return false; }
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
