#include "engine/ui/rect_geometry.hpp"

#include <cmath>

#include "engine/render/canvas_drawer.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen_ray.hpp"

namespace engine {

namespace {
// Below this the rectangle has no width or height on screen and cannot be hit.
constexpr float RECT_FLAT_SCALE = 1e-6f;

/// The outermost canvas above an element: it decides how its whole tree is shown.
const Canvas* OuterCanvas(const RectTransform& rect) {
    const Canvas* outer = nullptr;
    for (const Canvas* c = rect.Host().GetInParent<Canvas>(); c;) {
        outer = c;
        const Object* parent = c->Host().Parent();
        c = parent ? parent->GetInParent<Canvas>() : nullptr;
    }
    return outer;
}
}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec3& worldPoint) {
    const Transform& t = rect.Xform();
    const Vec3 normal = t.Rotation() * Vec3{0, 0, 1};
    // Canvases over the screen stand in pixel units whatever camera draws them, so the caller's
    // interface camera must not bend the ray.
    if (const Canvas* canvas = OuterCanvas(rect); canvas && canvas->mode != Canvas::Mode::World) camera = nullptr;
    return ScreenRay::From(camera, screenPosition).Intersect(t.Position(), normal, worldPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPosition, const Camera* camera,
                                        Vec2& localPoint) {
    const Vec3 scale = rect.Xform().LossyScale();
    if (std::abs(scale.x) < RECT_FLAT_SCALE || std::abs(scale.y) < RECT_FLAT_SCALE) return false;
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPosition, camera, world)) return false;
    localPoint = Vec2(rect.Xform().InverseTransformPoint(world));
    return true;
}

const Camera* EventCameraFor(const RectTransform& rect) {
    const Canvas* canvas = OuterCanvas(rect);
    if (!canvas || canvas->mode != Canvas::Mode::World) return nullptr;  // laid over the screen's pixels
    return canvas->camera.Get();
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPosition, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPosition, camera, local) && rect.LocalRect().Contains(local);
}

bool ChildRectanglesContainScreenPoint(const Object& parent, Vec2 screenPosition) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = parent.Child(i);
        const auto* rect = child.Get<RectTransform>();
        if (child.ActiveInHierarchy() && rect &&
            RectangleContainsScreenPoint(*rect, screenPosition, EventCameraFor(*rect)))
            return true;
    }
    return false;
}

std::optional<Vec2> ScreenPixelSize(const RectTransform& rect) {
    const Canvas* canvas = OuterCanvas(rect);
    if (!canvas || canvas->mode != Canvas::Mode::Screen) return std::nullopt;
    const Mat4 toScreen = CanvasDrawer::ScreenFromRoot(*canvas) * canvas->Host().transform.WorldToLocal();
    Vec3 corners[4];
    rect.WorldCorners(corners);
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = Vec2(toScreen * Vec4(corners[i], 1));
    // Corners bottom left, top left, top right, bottom right.
    return Vec2{glm::length(screen[3] - screen[0]), glm::length(screen[1] - screen[0])};
}

}  // namespace engine
