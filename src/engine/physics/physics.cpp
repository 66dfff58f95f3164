/*
 * Ties the 2D and 3D worlds to the frame loop and answers 3D casts and overlaps through Bullet.
 * Frame time adds to a shared debt, each fixed step takes its length off, and the remainder sets
 * how far both worlds interpolate their bodies. Queries sync the 3D world, let a collector gather
 * raw Bullet results, then map these to colliders and filter them by layer and trigger setting.
 * Single casts take the front of the sorted list that ToHits returns.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/world_2d.hpp"
#include "engine/physics/world_3d.hpp"

namespace engine {

using detail::FromBt;
using detail::ToBt;
using detail::World3D;

namespace {

// How far the frame has got into the next step, for drawing bodies between two steps. The frame loop
// keeps its own count; this one follows it, and snaps back whenever the two disagree.
double stepDebt = 0;

// With a fixed delta of 0.02, a frame of 0.05 raises the debt to 0.05. Two steps bring it down to
// 0.01, and StepFraction then gives 0.5.
void NoteFrameTime() {
    stepDebt += Time::Delta();
}
// Stops at zero, so a step the debt doesn't cover can't make the fraction negative.
void NoteStep() {
    stepDebt = std::max(0.0, stepDebt - Time::FixedDelta());
}
// Cuts the stored debt as well as the result, so surplus time doesn't carry over into later
// frames. A debt of 0.07 with a delta of 0.02 becomes 0.02, and the fraction is 1.
float StepFraction() {
    stepDebt = std::min(stepDebt, double(Time::FixedDelta()));
    return Clamp01(float(stepDebt / Time::FixedDelta()));
}

// Bullet itself applies the group and mask, so triggers are left out before they are reported.
// Layers are checked later, in ToHits.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        const btCollisionObject* object;
        int child;
        float fraction;
        Vec3 normal;
    };
    std::vector<Hit> hits;
    RayCollector(Triggers triggers) {
        m_collisionFilterGroup = detail::GROUP_QUERY;
        m_collisionFilterMask = detail::GROUP_SOLID | (triggers == Triggers::Collide ? detail::GROUP_TRIGGER : 0);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Shape info can be null, and -1 then stands for no child.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = r.m_hitNormalLocal;
        // A normal given in the object's own space needs only the rotation, as a direction has no
        // position to shift.
        if (!normalInWorldSpace) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
        hits.push_back({r.m_collisionObject, child, float(r.m_hitFraction), FromBt(n)});
        return m_closestHitFraction;  // keep looking: every hit is wanted
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    std::vector<RayCollector::Hit> hits;
    SweepCollector(Triggers triggers) {
        m_collisionFilterGroup = detail::GROUP_QUERY;
        m_collisionFilterMask = detail::GROUP_SOLID | (triggers == Triggers::Collide ? detail::GROUP_TRIGGER : 0);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        btVector3 n = r.m_hitNormalLocal;
        if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
        hits.push_back({r.m_hitCollisionObject, child, float(r.m_hitFraction), FromBt(n)});
        // The closest fraction is never lowered here, so the sweep keeps its full length and
        // farther hits are still reported.
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    std::vector<Collider*> found;
    OverlapCollector(const btCollisionObject* p, Triggers triggers) : probe(p) {
        m_collisionFilterGroup = detail::GROUP_QUERY;
        m_collisionFilterMask = detail::GROUP_SOLID | (triggers == Triggers::Collide ? detail::GROUP_TRIGGER : 0);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet can report points of shapes that are near but still apart. A positive distance
        // marks those.
        if (cp.getDistance() > 0) return 0;
        // The probe may be on either side of the pair, so the collider is looked up on the other
        // side, with that side's index.
        Collider* c = w0->getCollisionObject() == probe ? World3D::ColliderOf(w1, i1) : World3D::ColliderOf(w0, i0);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// Serves rays with radius 0 and sweeps with a positive radius. A fraction of 0.25 over a length of
// 40 becomes a distance of 10.
std::vector<RaycastHit> ToHits(const std::vector<RayCollector::Hit>& raw, const Ray& ray, float length, float radius,
                               LayerMask mask, Triggers triggers) {
    const Vec3 dir = Normalized(ray.direction);
    std::vector<RaycastHit> hits;
    for (const auto& h : raw) {
        Collider* c = World3D::ColliderOf(h.object, h.child);
        if (!c || !World3D::Castable(*c, mask, triggers)) continue;
        if (c->Contains(ray.origin)) continue;  // started inside it
        // A sweep hit at fraction 0 means the sphere overlapped the collider at the start, even
        // though its centre was outside.
        if (radius > 0 && h.fraction <= 0) continue;
        const float distance = h.fraction * length;
        hits.push_back({c, ray.origin + dir * distance, Normalized(h.normal), distance});
        // The distance is that of the sphere's centre, so the touching point lies one radius back
        // along the normal. A sphere of radius 0.5 dropped from y 10 to a floor at 0 travels 9.5,
        // and the point comes out at y 0.
        if (radius > 0) hits.back().point = ray.origin + dir * distance - Normalized(h.normal) * radius;
    }
    // Sorting has to come before the filter below, which keeps the first entry it sees for a
    // collider.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // A mesh can be met on its way in and out: each collider counts once, where it is first met.
    std::vector<RaycastHit> first;
    for (const RaycastHit& h : hits)
        if (std::none_of(first.begin(), first.end(), [&](const RaycastHit& f) { return f.collider == h.collider; }))
            first.push_back(h);
    return first;
}

}  // namespace

void Physics::Install() {
    static bool installed = false;
    // Each Rigidbody calls this when enabled. Registering again would step both worlds more than
    // once per fixed step.
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Input, "Physics clock", NoteFrameTime);
    Engine::AddSystem(Phase::Simulate, "Physics", [] {
        NoteStep();
        const float dt = Time::FixedDelta();
        detail::World2D::Get().Step(dt);
        World3D::Get().Step(dt);
    });
    // Last in the animation phase: after tweens and walkers, and before the late hooks, so that a camera
    // following a body in its late hook sees it where it is drawn.
    Engine::AddSystem(
        Phase::Animate, "Physics interpolation",
        [] {
            const float alpha = StepFraction();
            detail::World2D::Get().Interpolate(alpha);
            World3D::Get().Interpolate(alpha);
        },
        1000);
}

Vec3 Physics::Gravity() {
    return World3D::Get().Gravity();
}
void Physics::SetGravity(Vec3 gravity) {
    World3D::Get().SetGravity(gravity);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    World3D& world = World3D::Get();
    world.Sync();
    const Vec3 dir = Normalized(ray.direction);
    // A direction of zero length has nowhere to go, so the result is empty.
    if (dir == Vec3{0} || maxDistance <= 0) return {};
    RayCollector collector(triggers);
    world.Bullet().rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * maxDistance), collector);
    return ToHits(collector.hits, ray, maxDistance, 0, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, Triggers triggers) {
    const auto hits = RaycastAll(ray, maxDistance, mask, triggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                         Triggers triggers) {
    World3D& world = World3D::Get();
    world.Sync();
    const Vec3 dir = Normalized(ray.direction);
    if (dir == Vec3{0} || maxDistance <= 0 || radius <= 0) return false;
    btSphereShape sphere(radius);
    SweepCollector collector(triggers);
    // Both ends have the same rotation, so the sphere only travels.
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + dir * maxDistance));
    world.Bullet().convexSweepTest(&sphere, from, to, collector);
    const auto hits = ToHits(collector.hits, ray, maxDistance, radius, mask, triggers);
    // On a miss, hit keeps whatever the caller had in it.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    World3D& world = World3D::Get();
    world.Sync();
    // The lower bound turns a zero or negative radius into a tiny sphere, which acts as a point
    // test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe lives on the stack and is never added to the world; it only has to last through
    // contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(&probe, triggers);
    world.Bullet().contactTest(&probe, collector);
    std::vector<Collider*> found;
    // Bullet's filter knows only solids and triggers, so the layer mask is applied here.
    for (Collider* c : collector.found)
        if (World3D::Castable(*c, mask, triggers)) found.push_back(c);
    return found;
}

}  // namespace engine
