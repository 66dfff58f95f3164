#include "engine/ui/rect_geometry.hpp"

#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_ray.hpp"

namespace engine {

namespace {
// Below this the rectangle has no width or height on screen and cannot be hit.
constexpr float FLAT_SCALE = 1e-6f;
}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec3& worldPoint) {
    const Transform& t = rect.Xform();
    const Vec3 normal = t.Rotation() * Vec3{0, 0, 1};
    return ScreenRay::From(camera, screenPosition).Intersect(t.Position(), normal, worldPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec2& localPoint) {
    const Vec3 scale = rect.Xform().LossyScale();
    if (std::abs(scale.x) < FLAT_SCALE || std::abs(scale.y) < FLAT_SCALE) return false;
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPosition, camera, world)) return false;
    localPoint = Vec2(rect.Xform().InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPosition, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPosition, camera, local) && rect.LocalRect().Contains(local);
}

}  // namespace engine
