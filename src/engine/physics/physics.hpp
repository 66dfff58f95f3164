#pragma once
// The 3D world: gravity, and the casts that game code and pointers make against its colliders.
// Every cast skips colliders on IGNORE_RAYCAST_LAYER and colliders that the cast starts inside.
#include <vector>

#include "engine/physics/ray.hpp"

namespace engine {

class Collider;
class Object;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    Object& HitObject() const;
};

/// Whether triggers take part in a cast.
enum class Triggers { Ignore, Collide };

class Physics {
public:
    /// Steps both worlds in the physics phase and interpolates bodies for drawing. Safe to call again.
    static void Install();

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// The nearest hit within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, LayerMask mask = ALL_LAYERS,
                        Triggers triggers = Triggers::Collide);
    /// Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f, LayerMask mask = ALL_LAYERS,
                                              Triggers triggers = Triggers::Collide);
    /// A sphere swept along the ray; the hit point is where it first touches.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = 1e6f,
                           LayerMask mask = ALL_LAYERS, Triggers triggers = Triggers::Collide);
    /// Colliders touching a sphere, in no set order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS,
                                                Triggers triggers = Triggers::Collide);
};

}  // namespace engine
