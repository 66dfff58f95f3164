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

/// What a pointer's ray met first, in 3D or in 2D.
struct PickHit {
    Object* object = nullptr;
    Vec3 point{0};
    float distance = 0;
    bool flat = false;  // a 2D collider, met where the ray crosses its object's z
};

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
    /// The nearest 3D or 2D collider along a pointer's ray (from a camera through a screen point), for the
    /// pointer events of world objects. Triggers count by default: they are how things are made tappable.
    static bool PickObject(const Ray& ray, PickHit& hit, float maxDistance = 1e6f, LayerMask mask = ALL_LAYERS,
                           Triggers triggers = Triggers::Collide);
    /// Colliders touching a sphere, in no set order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = ALL_LAYERS,
                                                Triggers triggers = Triggers::Collide);
};

}  // namespace engine
