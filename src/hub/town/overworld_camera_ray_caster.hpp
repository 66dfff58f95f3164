#pragma once
// The town camera's eye on the ground: the point in the middle of the view, the markers that pop up
// near it, the flights to a street, and the town's panning lock.
#include <functional>
#include <vector>

#include "engine/anim/tween.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "framework/core/scenes.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets {

class HubInteractableOverworld;

/// The town's ground lies on this layer; the camera's rays look for nothing else.
inline constexpr int BACKGROUND_LAYER = 8;

class OverworldCameraRayCaster : public Singleton<OverworldCameraRayCaster> {
public:
    static constexpr float CENTRE_RAY_LENGTH = 500;
    static constexpr float PAN_SPEED = 20;  // world units per second
    static constexpr float OPEN_DELAY = 1;  // seconds between arriving and loading the street

    std::vector<engine::Ref<HubInteractableOverworld>> overworldLocations;
    int backgroundLayerMask = BACKGROUND_LAYER;
    engine::Vec3 currentWorldPosition{0};
    engine::Vec3 cameraOffset{0};
    bool lockCameraPanning = false;
    /// The ground the middle of the view must stay over (x and z), so a fling never loses the town.
    engine::Vec2 groundMin{-50}, groundMax{50};

    bool IsPanningLocked() const { return lockCameraPanning; }
    void DisableCameraPanning(bool enable) { lockCameraPanning = enable; }
    void MoveToStreet(Scenes street);
    void PanToStreet(Scenes street, std::function<void()> callback);
    void PanToStreetAndOpen(Scenes street);
    void PanToPosition(engine::Vec3 position, std::function<void()> callback);
    engine::Object* GetStreetLocationInOverworld(Scenes street) const;
    /// Keeps the camera where its centre ray meets the ground inside the bounds.
    void KeepOverGround();

    // Runs before the town's controller starts, which already moves the camera by the offset.
    int ExecutionOrder() const override { return -10; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool CentreGroundPoint(engine::Vec3& point) const;
    void FlyTo(engine::Vec3 groundPoint, std::function<void()> callback);
    engine::Ref<engine::Tween> flight_;
    bool holdsUiLock_ = false;  // the interface stays frozen while the camera flies
};

}  // namespace knickets
