#pragma once
// The street camera: a body that chases the drag target, turns short still touches into taps on the
// street's things, and pans to a shop, a place or a piece of cafe furniture when asked.
#include <functional>

#include "engine/anim/ease.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "framework/core/scenes.hpp"

namespace knickets {

class CamScroll;
class HubInteractableObject;

class CameraPan : public engine::Component {
public:
    static constexpr float TAP_RAY_LENGTH = 80;
    static constexpr float TAP_MAX_SECONDS = 0.4f;              // of game time; longer is a hold
    static constexpr float TAP_MAX_TRAVEL_OF_WIDTH = 1.f / 50;  // horizontal, of the screen's width
    static constexpr float SHOP_TAP_DELAY = 0.3f;
    static constexpr float MARKER_DEPTH = 3;
    static constexpr float OPEN_PAN_SPEED = 20;  // world units per second

    engine::Vec3 touchStartPos{0};
    float touchStartTime = 0;
    bool touchingInteractable = false;
    engine::Ref<engine::Object> touchObject;
    engine::Ref<CamScroll> followObject;
    float velocityScalar = 8;
    engine::Ref<engine::Rigidbody> body;
    engine::TemplateBuilder hubTouchIndicatorPrefab;

    void SetToX(float newX);
    void PanToGame(Scenes game, std::function<void()> callback, float speed, engine::Ease ease);
    void PanToGameAndOpen(Scenes game);
    void PanToPosition(engine::Vec3 target, std::function<void()> callback);
    void PanToCafeObject(engine::Object* cafeTransform);
    /// The shop of that game among everything loaded; logs and answers null when there is none.
    engine::Object* GetShopForGame(Scenes game) const;

    bool IsPanning() const { return static_cast<bool>(panTween_); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Chase();
    void HoldUiLock();
    void ReleaseUiLock();
    void HandleTaps();
    engine::Routine Interaction(engine::Ref<HubInteractableObject> target, engine::Vec2 screen, bool marker,
                                float delay);
    engine::Tween& PanTween(float toX, float speed, engine::Ease ease);

    engine::Ref<engine::Tween> panTween_;
    bool holdsUiLock_ = false;         // a pan to a shop freezes the interface until it arrives
    bool interactionPending_ = false;  // one tap acts once: a second one while the first waits is dropped
};

/// The little ring that marks where a shop was tapped.
class HubTouchIndicator : public engine::Component {
public:
    static constexpr float GROWN_SCALE = 0.6f;
    static constexpr float GROW_SECONDS = 0.3f;
    static constexpr float LIFE_SECONDS = 0.31f;

    void Wake() override;
    void Start() override;
};

}  // namespace knickets
