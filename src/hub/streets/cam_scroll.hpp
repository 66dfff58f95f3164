#pragma once
// The invisible thing a finger drags along a street; the street camera chases it. While the finger is
// down the hard bounds hold; once it lifts, the target springs back inside the soft bounds.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class CamScroll : public Singleton<CamScroll> {
public:
    static constexpr float DRAG_DEPTH_BEYOND_CAMERA_Z = 4.8f;  // the drag plane lies at z = -4.8
    static constexpr float DRAG_GAIN = 3;                      // street travel per unit of finger travel
    static constexpr float SPRING_RATE = 5;                    // per second, of the way back inside

    engine::Vec3 startTouchPos{0};
    engine::Vec3 lastTouchPosWorld{0};
    float minX = -10, softMinX = -8, maxX = 10, softMaxX = 8;
    bool canControl = true;
    bool startedTouch = false;
    engine::Ref<engine::Camera> camera;

    void SetControl(bool control);
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Initialize() override;

private:
    engine::Vec3 WorldPointOf(engine::Vec2 screen) const;
    void BeginDrag(engine::Vec2 screen);
    void ApplyScrollLock(bool locked);
};

}  // namespace knickets
