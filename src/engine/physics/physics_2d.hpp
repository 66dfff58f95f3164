#pragma once
// The 2D world: gravity and queries in world units. Casts skip IGNORE_RAYCAST_LAYER and colliders they
// start inside; overlap queries list every collider they touch, the caller's own included.
#include <vector>

#include "engine/physics/physics.hpp"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

class Physics2D {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    static bool Raycast(Vec2 origin, Vec2 direction, RaycastHit2D& hit, float maxDistance = 1e6f,
                        LayerMask mask = ALL_LAYERS, Triggers triggers = Triggers::Collide);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = 1e6f,
                                                LayerMask mask = ALL_LAYERS, Triggers triggers = Triggers::Collide);
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = ALL_LAYERS, Triggers triggers = Triggers::Collide);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = ALL_LAYERS,
                                                     Triggers triggers = Triggers::Collide);
    static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = ALL_LAYERS,
                                     Triggers triggers = Triggers::Collide);
};

}  // namespace engine
