// Pointer rays against both worlds: the nearest thing under a finger, whichever world it lives in.
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/world_2d.hpp"
#include "engine/scene/object.hpp"

namespace engine {

// The 3D hit, if there is one, sets the distance that 2D colliders have to beat.
bool Physics::PickObject(const Ray& ray, PickHit& hit, float maxDistance, LayerMask mask, Triggers triggers) {
    const Vec3 dir = Normalized(ray.direction);
    bool found = false;
    RaycastHit solid;
    if (Raycast(ray, solid, maxDistance, mask, triggers)) {
        hit = {&solid.HitObject(), solid.point, solid.distance, false};
        found = true;
    }
    // A ray that runs along the plane never crosses a fixed z, and the division below would blow
    // up.
    if (std::abs(dir.z) < 1e-6f) return found;
    auto& world = detail::World2D::Get();
    world.Sync();
    for (Collider2D* c : world.Colliders()) {
        if (!detail::World2D::Queryable(*c, mask, triggers)) continue;
        // With dir.z at 0.5, an object 5 further along z is met at distance 10.
        const float distance = (c->Xform().Position().z - ray.origin.z) / dir.z;
        // On equal distances the earlier find stays, so a 3D hit wins over a 2D one.
        if (distance < 0 || distance > maxDistance || (found && distance >= hit.distance)) continue;
        const Vec3 point = ray.origin + dir * distance;
        if (!detail::World2D::Contains(*c, Vec2(point))) continue;
        hit = {&c->Host(), point, distance, true};
        found = true;
    }
    return found;
}

}  // namespace engine
