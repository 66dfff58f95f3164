/*
 * Zooms the camera by the change in distance between two touches, then clamps its position to the
 * map. Start derives the bounds and the largest zoom from three corner objects, and Update relies
 * on both. The position is clamped even without touches.
 */
#include "framework/input/pinch_zoom.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "framework/input/input_helper.hpp"

namespace knickets {

using engine::Vec2;

void PinchZoom::Start() {
    if (!camera) camera = Host().Get<engine::Camera>();
    if (!topLeft || !bottomLeft || !topRight) return;
    const auto tl = topLeft->transform.Position();
    const auto bl = bottomLeft->transform.Position();
    const auto tr = topRight->transform.Position();
    // The map's ground plane, inset on every side; the rectangle's y is the world's z.
    mapBounds =
        engine::Rect{tl.x + MAP_INSET, tl.z - MAP_INSET, tr.x - tl.x - 2 * MAP_INSET, bl.z - tl.z + 2 * MAP_INSET};
    const Vec2 screen = engine::Input::ScreenSize();
    // The orthographic size is half the view's height, so this is the size whose width fills the
    // bounds, less 1: a width of 98 at aspect 2 gives 98 / 4 - 1 = 23.5.
    maxZoom = mapBounds.width / (screen.x / screen.y * 2) - 1;
}

void PinchZoom::Update() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    if (InputHelper::touchCount() == 2) {
        const engine::Touch& a = InputHelper::GetTouch(0);
        const engine::Touch& b = InputHelper::GetTouch(1);
        // Taking off each finger's movement gives the earlier distance: 100 then and 80 now make
        // delta 20, which at speed 0.5 adds 10 to the size.
        const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float now = glm::length(a.position - b.position);
        const float delta = before - now;  // positive when the fingers close
        if (cam->orthographic) {
            cam->orthographicSize = std::max(cam->orthographicSize + delta * orthoZoomSpeed, 0.1f);
            // The upper bound never falls below the lower one, as std::clamp requires, even when a
            // small map makes maxZoom less than 11.
            cam->orthographicSize =
                std::clamp(cam->orthographicSize, MIN_ORTHO_SIZE, std::max(MIN_ORTHO_SIZE, maxZoom));
        } else {
            cam->fieldOfView =
                std::clamp(cam->fieldOfView + delta * perspectiveZoomSpeed, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
        }
    }
    // Keep the view over the map, touches or not.
    const Vec2 screen = engine::Input::ScreenSize();
    const float s = cam->orthographicSize;
    const float w = s * screen.x / screen.y;
    auto p = cam->Xform().Position();
    // std::clamp is undefined when lo exceeds hi, as happens in x when the view is wider than the
    // map; the midpoint then centres it.
    const auto clampLoose = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    p.x = clampLoose(p.x, mapBounds.x + w, mapBounds.x + mapBounds.width - w);
    // The bounds' height is negative when the top corner has the larger z. Corners at z 50 and -50
    // give y 49 and height -98, so with s at 11 the camera stays between -38 and 38.
    const float zA = mapBounds.y + mapBounds.height + s, zB = mapBounds.y - s;
    p.z = clampLoose(p.z, std::min(zA, zB), std::max(zA, zB));
    cam->Xform().SetPosition(p);
}

}  // namespace knickets
