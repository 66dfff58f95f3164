/*
 * Moves a capsule through the 3D world by sweeping it along the requested step, stopping just
 * short of the nearest solid hit and spending the rest of the step along that surface. WalkerSweep
 * keeps the nearest hit of one sweep; Move runs up to MAX_SLIDES sweeps, each starting where the
 * last one stopped. The transform is written once, after the last sweep, together with the
 * grounded state and velocity of that call.
 */
#include "engine/physics/character_controller.hpp"

#include <glm/gtc/constants.hpp>

#include "engine/core/time.hpp"
#include "engine/physics/world_3d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// A move is split at most this many times as it slides along what it meets.
constexpr int MAX_SLIDES = 4;
// Ceilings face down at least this steeply (cosine of the angle from straight down).
constexpr float CEILING_COSINE = 0.7f;

// The fraction stays 1 when nothing blocks the way, which Move takes as a free path.
struct WalkerSweep : btCollisionWorld::ConvexResultCallback {
    const Object& self;
    float fraction = 1;
    Vec3 normal{0};
    explicit WalkerSweep(const Object& s) : self(s) {
        m_collisionFilterGroup = detail::GROUP_QUERY;
        m_collisionFilterMask = detail::GROUP_SOLID;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const Collider* c = detail::World3D::ColliderOf(r.m_hitCollisionObject, child);
        // Triggers, the walker's own object and its ancestors and descendants do not block. This
        // exit leaves m_closestHitFraction alone, so a solid hit farther along still counts.
        if (!c || c->IsTrigger() || &c->Host() == &self || c->Host().IsChildOf(self) || self.IsChildOf(c->Host()))
            return 1;
        if (r.m_hitFraction >= fraction) return fraction;
        btVector3 n = r.m_hitNormalLocal;
        if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
        fraction = float(r.m_hitFraction);
        normal = Normalized(FromBt(n));
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

}  // namespace

unsigned CharacterController::Move(Vec3 motion) {
    auto& world = detail::World3D::Get();
    world.Sync();
    Vec3 a, b;
    float radius;
    WorldSegment(a, b, radius);
    btCapsuleShape capsule(radius, glm::distance(a, b));
    const btQuaternion turn = ToBt(Xform().Rotation());
    const float groundCosine = std::cos(glm::radians(slopeLimit));

    unsigned flags = COLLIDED_NONE;
    Vec3 center = (a + b) / 2.f;
    const Vec3 start = center;
    Vec3 remaining = motion;
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        WalkerSweep sweep(Host());
        world.Bullet().convexSweepTest(&capsule, btTransform(turn, ToBt(center)),
                                       btTransform(turn, ToBt(center + remaining)), sweep);
        if (sweep.fraction >= 1) {
            center += remaining;
            break;
        }
        const Vec3 dir = remaining / length;
        // A step of 1 that hits at fraction 0.5 travels 0.48 with the default skin. A hit nearer
        // than the skin gives 0, so the walker is not pushed backwards.
        const float travel = std::max(0.f, sweep.fraction * length - skinWidth);
        center += dir * travel;
        const Vec3 n = sweep.normal;
        if (n.y >= groundCosine)
            flags |= COLLIDED_BELOW;
        else if (n.y <= -CEILING_COSINE)
            flags |= COLLIDED_ABOVE;
        else
            flags |= COLLIDED_SIDES;
        remaining -= dir * travel;
        // On a floor with normal (0, 1, 0), a rest of (0.3, -0.2, 0) has the dot product -0.2 and
        // becomes (0.3, 0, 0). The min leaves motion that already heads away from the surface as
        // it is.
        remaining -= n * std::min(0.f, glm::dot(remaining, n));  // slide along the surface
    }
    const Vec3 moved = center - start;
    Xform().SetPosition(Xform().Position() + moved);
    grounded_ = flags & COLLIDED_BELOW;
    // Taken from the distance covered, not the one asked for, so a blocked walker reports less
    // speed. A frame time of zero gives zero instead of a division.
    velocity_ = Time::Delta() > 0 ? moved / Time::Delta() : Vec3{0};
    return flags;
}

}  // namespace engine
