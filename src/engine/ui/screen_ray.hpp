#pragma once
// The line through a screen point into the scene: a camera's ray, or without a camera a ray straight
// along +z at pixel units, which is how screen canvases stand.
#include "engine/core/math.hpp"

namespace engine {

class Camera;

struct ScreenRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    /// A null camera gives the screen's own straight ray.
    static ScreenRay From(const Camera* camera, Vec2 screenPosition);

    /// Where the ray meets the plane through `point` facing `normal`; false when it runs parallel.
    bool Intersect(Vec3 point, Vec3 normal, Vec3& at, float* distance = nullptr) const;
};

}  // namespace engine
