/*
 * Finds where a ray meets a plane, as a distance along the ray.
 */
#include "engine/physics/ray.hpp"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const Vec3 dir = Normalized(ray.direction);
    const float along = glm::dot(dir, normal);
    const float height = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // From y 10 straight down to a plane at y 0, -10 / -1 gives 10.
    enter = height / along;
    return enter > 0;
}

}  // namespace engine
