#pragma once
// Rays and planes in world units, for casts and for pointers that come through a camera.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"

namespace engine {

struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;  // from the origin along the normal, so the plane holds every p with dot(n, p) + d = 0

    static Plane Through(Vec3 normal, Vec3 point) {
        const Vec3 n = Normalized(normal);
        return {n, -glm::dot(n, point)};
    }
    /// Distance along the ray to the plane. False when the ray runs parallel to it or starts past it
    /// facing away; `enter` is then 0 for the parallel case and negative otherwise.
    bool Raycast(const Ray& ray, float& enter) const;
};

/// Objects carry a layer index; casts take a mask of them.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
/// Every cast skips colliders on this layer, whatever its mask says.
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

}  // namespace engine
