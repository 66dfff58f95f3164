#pragma once
// A ray in world units: from the camera through a screen point, or for casts.
#include "engine/core/math.hpp"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // kept as given; casts normalise it

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

}  // namespace engine
