#pragma once
// 2D colliders live in the x-y plane of their object's transform (z is ignored). On an object with a
// `Rigidbody2D` above it, a collider becomes part of that body; otherwise it is static scenery that
// still follows its transform. Sizes are local units, scaled by the transform.
#include <memory>
#include <vector>

#include "engine/physics/ray.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Rigidbody2D;
namespace detail {
struct Collider2DState;
class World2D;
}  // namespace detail

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// Grip (0.4 unless set) and bounce (none unless set) of the surface.
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }
    void SetMaterial(float friction, float bounciness);
    /// Colliders sharing one negative group never touch one another (they still touch everything else);
    /// 0, the default, is no group.
    int CollisionGroup() const { return group_; }
    void SetCollisionGroup(int group);

    Rigidbody2D* AttachedRigidbody() const;
    /// Whether a world point lies inside; edges contain nothing.
    bool OverlapPoint(Vec2 worldPoint) const;

    /// The outline in local units (offset included) as convex pieces, or as a chain for edges.
    virtual std::vector<std::vector<Vec2>> LocalPieces() const = 0;
    /// True for colliders made of segments rather than areas.
    virtual bool IsChain() const { return false; }
    /// A circle's unscaled radius (its centre is the offset); -1 for every other shape.
    virtual float CircleRadius() const { return -1; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Rebuild();

private:
    friend class detail::World2D;
    std::unique_ptr<detail::Collider2DState> state_;
    bool isTrigger_ = false;
    Vec2 offset_{0};
    float friction_ = 0.4f;
    float bounciness_ = 0;
    int group_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    std::vector<std::vector<Vec2>> LocalPieces() const override;

private:
    Vec2 size_{1};
};

/// The world radius is `Radius()` times the larger of the transform's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float WorldRadius() const;
    std::vector<std::vector<Vec2>> LocalPieces() const override { return {{Offset()}}; }
    float CircleRadius() const override { return radius_; }

private:
    float radius_ = 0.5f;
};

/// Any simple outline, convex or not, in local units; the offset moves it.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    std::vector<std::vector<Vec2>> LocalPieces() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open chain of segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    std::vector<std::vector<Vec2>> LocalPieces() const override;
    bool IsChain() const override { return true; }

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
