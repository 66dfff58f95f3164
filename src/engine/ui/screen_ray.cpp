#include "engine/ui/screen_ray.hpp"

#include <cmath>

#include "engine/render/camera.hpp"

namespace engine {

namespace {
// Far enough behind any screen canvas that every interface plane is in front.
constexpr float SCREEN_RAY_START = -1e6f;
constexpr float RAY_PARALLEL_EPSILON = 1e-6f;
}  // namespace

ScreenRay ScreenRay::From(const Camera* camera, Vec2 screenPosition) {
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(screenPosition);
        return {ray.origin, ray.direction};
    }
    return {{screenPosition.x, screenPosition.y, SCREEN_RAY_START}, {0, 0, 1}};
}

bool ScreenRay::Intersect(Vec3 point, Vec3 normal, Vec3& at, float* distance) const {
    // In doubles: the screen's ray starts far away, and floats would lose the hit's last digits.
    const glm::dvec3 o(origin), d(direction), n(normal);
    const double facing = glm::dot(d, n);
    if (std::abs(facing) < RAY_PARALLEL_EPSILON) return false;
    const double t = glm::dot(glm::dvec3(point) - o, n) / facing;
    at = Vec3(o + d * t);
    if (distance) *distance = static_cast<float>(t);
    return true;
}

}  // namespace engine
