#include "framework/capture/screen_capture_camera.hpp"

#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

using namespace engine;

void ScreenCaptureCamera::Update() {
    // Fitted once each time the content comes into view, not every frame it stays there.
    if (!contentRoot || !contentRoot->Host().ActiveInHierarchy()) {
        resized_ = false;
        return;
    }
    if (resized_) return;
    UpdateBounds();
    resized_ = true;
}

void ScreenCaptureCamera::UpdateBounds() {
    if (contentRoot) CaptureUiElement(*contentRoot);
}

void ScreenCaptureCamera::CaptureUiElement(RectTransform& element) {
    if (!camera || !canvas) return;
    Vec3 corners[4];
    element.WorldCorners(corners);
    const Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    const float halfHeight = std::abs(corners[1].y - corners[0].y) / 2;
    // An element squashed to nothing has no picture; the texture keeps what it held.
    if (halfHeight <= 0) return;

    Object& host = element.Host();
    Object* parent = host.Parent();
    const int index = host.SiblingIndex();
    // The stage stands exactly where the element's parent does, with its size, so lending the element
    // changes neither its layout nor where its world-space particles are.
    Object& stage = canvas->Host();
    if (parent) {
        stage.transform.SetPosition(parent->transform.Position());
        stage.transform.SetRotation(parent->transform.Rotation());
        stage.transform.SetLocalScale(parent->transform.LossyScale());
        const auto* from = parent->Get<RectTransform>();
        auto* to = stage.Get<RectTransform>();
        if (from && to) {
            to->pivot = from->pivot;
            to->sizeDelta = from->Size();
        }
    }
    Camera& lens = *camera;
    lens.orthographic = true;
    lens.orthographicSize = halfHeight;
    lens.cullingMask = 1u << CAPTURE_LAYER;
    stage.layer = CAPTURE_LAYER;
    lens.Xform().SetPosition({centre.x, centre.y, centre.z - CAMERA_DISTANCE});
    lens.Xform().SetRotation(Quat{1, 0, 0, 0});

    host.SetParent(&stage, true);
    lens.Render();
    host.SetParent(parent, true);
    host.SetSiblingIndex(index);
}

Image ScreenCaptureCamera::CaptureContent() {
    if (contentRoot) CaptureUiElement(*contentRoot);
    if (!camera || !camera->targetTexture) return Image(1, 1);
    return camera->targetTexture->ReadPixels(false);
}

}  // namespace knickets
