#pragma once
// Cameras that keep a thing in view: one fixed offset behind a player, one that eases after a target,
// and one that mirrors its picture.
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

class CameraController : public engine::Component {
public:
    static constexpr engine::Vec3 SETUP_OFFSET{0, 25, -15};

    engine::Ref<engine::Object> player;
    engine::Vec3 offset{0};

    /// Stands the camera above and behind the player and keeps that offset from then on.
    void SetupCamera(engine::Object& newPlayer);
    void LateUpdate() override;
};

class CameraFollow : public engine::Component {
public:
    static constexpr float CATCH_UP = 0.5f;  // of the remaining way, per frame

    engine::Ref<engine::Object> followTarget;
    float distanceFromTarget = 5;
    float height = 5;

    void Update() override;
};

/// Mirrors the camera's picture left to right, once, when it starts.
class CameraFlipper : public engine::Component {
public:
    void Start() override;
};

}  // namespace knickets
