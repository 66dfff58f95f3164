#include "engine/ui/screen_ray.hpp"

#include <cmath>

namespace engine {

namespace {
// Far enough behind any screen canvas that every interface plane is in front.
constexpr float SCREEN_RAY_START = -1e6f;
constexpr float PARALLEL_EPSILON = 1e-6f;

ScreenRay::Provider& CameraRays() {
    static ScreenRay::Provider provider;
    return provider;
}
}  // namespace

void ScreenRay::SetProvider(Provider provider) {
    CameraRays() = std::move(provider);
}

ScreenRay ScreenRay::From(const Camera* camera, Vec2 screenPosition) {
    if (camera && CameraRays()) return CameraRays()(*camera, screenPosition);
    return {{screenPosition.x, screenPosition.y, SCREEN_RAY_START}, {0, 0, 1}};
}

bool ScreenRay::Intersect(Vec3 point, Vec3 normal, Vec3& at, float* distance) const {
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < PARALLEL_EPSILON) return false;
    const float t = glm::dot(point - origin, normal) / facing;
    at = origin + direction * t;
    if (distance) *distance = t;
    return true;
}

}  // namespace engine
