/*
 * Refits the camera every LateUpdate from the values stored in Start, so the widening follows the
 * window without building on itself.
 */
#include "minigames/common/keep_width_in_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void KeepWidthInView::Start() {
    if (const engine::Camera* camera = Host().Get<engine::Camera>()) {
        baseFieldOfView_ = camera->fieldOfView;
        baseOrthographicSize_ = camera->orthographicSize;
    }
    Fit();
}

void KeepWidthInView::LateUpdate() {
    Fit();
}

void KeepWidthInView::Fit() {
    engine::Camera* camera = Host().Get<engine::Camera>();
    if (!camera || baseFieldOfView_ <= 0) return;
    const float aspect = camera->Aspect();
    const float widen = aspect > 0 ? std::max(1.f, LAID_OUT_ASPECT / aspect) : 1.f;
    camera->orthographicSize = baseOrthographicSize_ * widen;
    // Visible height grows with the tangent, not the angle: at 4:3 `widen` is 1.33, and 60 degrees
    // become about 75.
    const float halfHeight = std::tan(glm::radians(baseFieldOfView_) / 2) * widen;
    camera->fieldOfView = glm::degrees(std::atan(halfHeight) * 2);
}

}  // namespace knickets
