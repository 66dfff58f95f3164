/*
 * Keeps the settings of the 2D colliders and turns their shapes into outlines in local units. The
 * setters store a value and mark the state dirty through Rebuild; no shape is built here.
 * LocalPieces adds the offset to the points: a box gives one piece, an edge one chain, and a
 * polygon goes through ConvexPieces, which cuts it into triangles unless it can stay whole.
 * Enabling adds the collider to World2D; disabling and destruction take it out.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/physics/physics.hpp"
#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {

// Twice the signed area of the triangle: positive when a, b, c turn left, zero when they are in
// line. (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the cross product of each point with the next, wrapping at the end. Counter-clockwise
// outlines come out positive.
float SignedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return area / 2;
}

// Expects counter-clockwise points, where a right turn means a dent. Points in line give 0 and
// pass.
bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Holds only for a, b, c in counter-clockwise order; a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Splits a simple outline into triangles by clipping ears; a convex outline that Box2D can take stays whole.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points) {
    constexpr size_t MAX_CONVEX_POINTS = 8;  // Box2D's limit per polygon
    if (points.size() < 3) return {};
    // The corner tests below read a left turn as convex, so a clockwise outline has to be reversed
    // first.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    if (points.size() <= MAX_CONVEX_POINTS && IsConvex(points)) return {points};
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> left = points;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            const Vec2 a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            // A dented or flat corner cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (const Vec2& p : left)
                if (p != a && p != b && p != c && InTriangle(p, a, b, c)) empty = false;
            if (!empty) continue;
            pieces.push_back({a, b, c});
            // Dropping b makes a-c an edge of what is left. A dented outline of five points loses
            // two ears this way, and the last three points form the third triangle.
            left.erase(left.begin() + long(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple outline: keep what was found
    }
    if (left.size() == 3) pieces.push_back(left);
    return pieces;
}

}  // namespace

Collider2D::Collider2D() : state_(std::make_unique<detail::Collider2DState>(*this)) {}

Collider2D::~Collider2D() {
    detail::World2D::Get().RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    Physics::Install();
    detail::World2D::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    detail::World2D::Get().RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    Rebuild();
}

void Collider2D::SetCollisionGroup(int group) {
    // Setting the same group again does not mark the shape dirty.
    if (group == group_) return;
    group_ = group;
    Rebuild();
}

void Collider2D::Rebuild() {
    state_->dirty = true;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return state_->registered ? state_->body : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    detail::World2D::Get().Sync();
    return detail::World2D::Contains(*this, worldPoint);
}

Object* Collision2D::Other() const {
    return collider ? &collider->Host() : nullptr;
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Rebuild();
}

std::vector<std::vector<Vec2>> BoxCollider2D::LocalPieces() const {
    // The absolute size keeps the corners counter-clockwise even for a negative size. Size (2, 1)
    // with offset (1, 0) spans x from 0 to 2 and y from -0.5 to 0.5.
    const Vec2 h = glm::abs(size_) / 2.f, o = Offset();
    return {{o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}}};
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

float CircleCollider2D::WorldRadius() const {
    const Vec3 s = Xform().LossyScale();
    // Signs are dropped, so mirroring does not matter: radius 0.5 under scale (2, -3) gives 1.5.
    return std::abs(radius_) * std::max(std::abs(s.x), std::abs(s.y));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::vector<Vec2>> PolygonCollider2D::LocalPieces() const {
    std::vector<Vec2> moved;
    for (Vec2 p : points_) moved.push_back(p + Offset());
    return ConvexPieces(std::move(moved));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::vector<Vec2>> EdgeCollider2D::LocalPieces() const {
    std::vector<Vec2> moved;
    for (Vec2 p : points_) moved.push_back(p + Offset());
    // One chain in the order the points were given, without closing it; no points give one empty
    // chain.
    return {moved};
}

}  // namespace engine
