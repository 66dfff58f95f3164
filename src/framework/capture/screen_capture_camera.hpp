#pragma once
// Takes a picture of one interface element and nothing else: for the capture the element is lent to a
// world canvas that only this camera sees, the camera is fitted over it and draws it into its texture.
// The canvas stands where the element's own canvas does, so particles painted in world space stay put.
#include "engine/core/ref.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace knickets {

class ScreenCaptureCamera : public engine::Component {
public:
    /// The layer of the capture canvas: the camera sees nothing else, and no other camera sees it.
    static constexpr int CAPTURE_LAYER = 30;
    static constexpr float CAMERA_DISTANCE = 500;  // world units in front of the canvas plane

    engine::Ref<engine::Camera> camera;  // orthographic, drawing into its target texture; kept disabled
    engine::Ref<engine::Canvas> canvas;  // a world canvas on CAPTURE_LAYER
    engine::Ref<engine::RectTransform> contentRoot;

    /// A fresh, opaque picture of the content at the target texture's size.
    engine::Image CaptureContent();
    /// Fits the camera over the element and draws it once.
    void CaptureUiElement(engine::RectTransform& element);
    void UpdateBounds();

    void Update() override;

private:
    bool resized_ = false;
};

}  // namespace knickets
