/*
 * Answers ray, point and circle queries against the Box2D world. Each query syncs the world,
 * gathers fixtures through a Box2D callback, maps them to colliders and drops those that Queryable
 * refuses. Rays are sorted by distance, while area queries treat the gathered fixtures as
 * candidates and then test the shapes. Raycast and OverlapCircle return the first entry of their
 * list versions.
 */
#include "engine/physics/physics_2d.hpp"

#include <algorithm>

#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using detail::FromB2;
using detail::ToB2;
using detail::World2D;

namespace {

// Box2D reports fixtures in no set order and gives a fraction of the ray: 0.25 of a length of 8 is
// stored as distance 2.
struct RayGather : b2RayCastCallback {
    std::vector<RaycastHit2D> hits;
    float length;
    explicit RayGather(float l) : length(l) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({World2D::ColliderOf(f), FromB2(point), FromB2(normal), fraction * length});
        return 1;  // keep going: every hit is wanted
    }
};

struct AreaGather : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// A collider with several fixtures or shape children is listed once, at the place where it was
// first found. Null is ignored.
void AddOnce(std::vector<Collider2D*>& list, Collider2D* c) {
    if (c && std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

}  // namespace

Vec2 Physics2D::Gravity() {
    return World2D::Get().Gravity();
}
void Physics2D::SetGravity(Vec2 gravity) {
    World2D::Get().SetGravity(gravity);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask,
                                                Triggers triggers) {
    World2D& world = World2D::Get();
    world.Sync();
    const Vec2 dir = Normalized(direction);
    if (dir == Vec2{0} || maxDistance <= 0) return {};
    RayGather gather(maxDistance);
    world.Box2D().RayCast(&gather, ToB2(origin), ToB2(origin + dir * maxDistance));
    std::vector<RaycastHit2D> hits;
    std::vector<Collider2D*> seen;
    // Sorted first, so that the entry kept for a collider with several fixtures is its nearest.
    std::stable_sort(gather.hits.begin(), gather.hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const RaycastHit2D& h : gather.hits) {
        if (!h.collider || !World2D::Queryable(*h.collider, mask, triggers)) continue;
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        // Marked before the inside test, so a collider rejected there is rejected for its other
        // fixtures too.
        seen.push_back(h.collider);
        if (World2D::Contains(*h.collider, origin)) continue;  // started inside it
        hits.push_back(h);
    }
    return hits;
}

bool Physics2D::Raycast(Vec2 origin, Vec2 direction, RaycastHit2D& hit, float maxDistance, LayerMask mask,
                        Triggers triggers) {
    const auto hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// Returns the first match in the order Box2D reports them, which says nothing about depth or
// drawing order.
Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask, Triggers triggers) {
    World2D& world = World2D::Get();
    world.Sync();
    AreaGather gather;
    b2AABB box;
    // The tiny box only finds candidates; TestPoint below decides with the exact point.
    box.lowerBound = ToB2(point - Vec2{1e-4f});
    box.upperBound = ToB2(point + Vec2{1e-4f});
    world.Box2D().QueryAABB(&gather, box);
    for (b2Fixture* f : gather.found) {
        Collider2D* c = World2D::ColliderOf(f);
        if (c && World2D::Queryable(*c, mask, triggers) && f->TestPoint(ToB2(point))) return c;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, Triggers triggers) {
    World2D& world = World2D::Get();
    world.Sync();
    // The radius is in world units: no transform scales it.
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform at;
    at.Set(ToB2(center), 0);
    AreaGather gather;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius});
    box.upperBound = ToB2(center + Vec2{radius});
    world.Box2D().QueryAABB(&gather, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : gather.found) {
        Collider2D* c = World2D::ColliderOf(f);
        if (!c || !World2D::Queryable(*c, mask, triggers)) continue;
        // A chain shape has one child per edge, so each child is tested.
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) AddOnce(found, c);
    }
    return found;
}

// Gives the first collider found, not the one nearest the centre.
Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask, Triggers triggers) {
    const auto found = OverlapCircleAll(center, radius, mask, triggers);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
