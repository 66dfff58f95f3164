#pragma once
// Dragging the town map: the ground under the finger follows it, and a fling glides on and slows.
// Tuned per frame, as the engine always runs 60 of them a second.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets {

class OverworldCameraController : public engine::Component,
                                  public engine::BeginDragHandler,
                                  public engine::DragHandler,
                                  public engine::EndDragHandler {
public:
    static constexpr float DRAG_RAY_LENGTH = 100;
    static constexpr float DRAG_DAMPING = 0.2f;  // of the last move, kept per frame while the finger is down

    engine::Ref<engine::Camera> camera;
    engine::Vec3 velocity{0};  // world units per frame
    engine::Vec3 lastVelocity{0};
    engine::Vec3 lastTouchPosition{0};
    int backgroundLayer = 0;
    bool dragging = false;
    int lastTouchCount = 0;
    float maxSpeed = 2;
    float friction = 0.95f;

    void Wake() override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void LateUpdate() override;

private:
    engine::Camera* Cam();
    bool GroundUnder(engine::Vec2 screen, engine::Vec3& point);
};

}  // namespace knickets
