/*
 * Moves the street camera and turns short touches into visits. Update steers the body towards
 * followObject and then reads the taps; while panTween_ is running, the tween moves the camera and
 * the chase stands still. The pan methods also send followObject to the destination, so the chase
 * finds the camera in place when it takes over again. PanToGame holds the UI lock until arrival,
 * and holdsUiLock_ lets OnDestroy release it if the pan is cut short.
 */
#include "hub/streets/camera_pan.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/input/input_helper.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/streets/cam_scroll.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/hub_interactable_building.hpp"

namespace knickets {

using engine::TouchPhase;
using engine::Vec3;

void CameraPan::Start() {
    body = Host().Get<engine::Rigidbody>();
    if (!followObject) followObject = CamScroll::Instance();
}

void CameraPan::Update() {
    Chase();
    HandleTaps();
}

void CameraPan::Chase() {
    engine::Rigidbody* b = body.Get();
    if (!b) return;
    // A pan moves the camera itself; the chase would only fight it.
    if (HubController::StreetPanningLocked() || panTween_ || !followObject) {
        b->SetVelocity(Vec3{0});
        return;
    }
    // The speed grows with the gap, so the camera slows down as it closes in.
    b->SetVelocity((followObject->Xform().Position() - b->Position()) * velocityScalar);
}

void CameraPan::HandleTaps() {
    if (InputHelper::touchCount() == 0) return;
    const engine::Touch& touch = InputHelper::GetTouch(0);
    // Sliding onto the UI also forgets the object touched at the start, so letting go there cannot
    // set off something in the street.
    if (engine::EventSystem::IsPointerOverUi(touch.fingerId)) {
        touchObject = nullptr;
        touchingInteractable = false;
        return;
    }
    const float screenWidth = engine::Input::ScreenSize().x;
    // The allowed drift is a share of the screen's width, so it scales with the display. Only
    // sideways travel is measured.
    const auto stillATap = [&] {
        return std::abs(touch.position.x - touchStartPos.x) <= screenWidth * TAP_MAX_TRAVEL_OF_WIDTH &&
               engine::Time::Now() - touchStartTime <= TAP_MAX_SECONDS;
    };
    switch (touch.phase) {
        case TouchPhase::Began: {
            touchStartTime = engine::Time::Now();
            touchStartPos = Vec3{touch.position, 0};
            touchObject = nullptr;
            touchingInteractable = false;
            engine::Camera* cam = engine::Camera::Main();
            engine::RaycastHit hit;
            if (cam && engine::Physics::Raycast(cam->ScreenPointToRay(touch.position), hit, TAP_RAY_LENGTH)) {
                touchingInteractable = true;
                touchObject = hit.HitObject();
            }
            break;
        }
        case TouchPhase::Moved:
            // A tap once spoiled stays spoiled: bringing the finger back does not help, as only a
            // new Began sets the flag again.
            if (!stillATap()) touchingInteractable = false;
            break;
        case TouchPhase::Ended: {
            // A finger that rested too long without moving is caught here, on release.
            const bool tap = touchingInteractable && stillATap();
            touchingInteractable = false;
            engine::Object* touched = touchObject.Get();
            touchObject = nullptr;
            // A tap made while an earlier one is still waiting in Interaction is dropped, so two
            // visits cannot overlap.
            if (!tap || !touched || interactionPending_) return;
            auto* interactable = touched->Get<HubInteractableObject>();
            if (!interactable) return;
            // Buildings get a touch marker and a delay before they react; anything else reacts on
            // the next frame.
            if (auto* building = dynamic_cast<HubInteractableBuilding*>(interactable)) {
                if (MasterController* master = MasterController::Instance()) {
                    master->ToggleHubButtonStates(false);
                    if (master->IsUILocked(building->Host())) return;
                }
                building->Acknowledge();
                StartRoutine(Interaction(*interactable, touch.position, true, SHOP_TAP_DELAY));
            } else {
                StartRoutine(Interaction(*interactable, touch.position, false, 0));
            }
            break;
        }
        default:
            break;
    }
}

// Takes a Ref because the target may be destroyed during the waits, and looks it up again at the
// end. The pending flag is cleared before that lookup, so taps work again even if the target is
// gone.
engine::Routine CameraPan::Interaction(engine::Ref<HubInteractableObject> target, engine::Vec2 screen, bool marker,
                                       float delay) {
    interactionPending_ = true;
    co_await engine::wait::NextFrame{};
    engine::Camera* cam = engine::Camera::Main();
    if (marker && hubTouchIndicatorPrefab && cam) {
        const Vec3 at = cam->ScreenToWorld({screen.x, screen.y, MARKER_DEPTH});
        engine::Instantiate(hubTouchIndicatorPrefab, &cam->Host(), at, engine::FromEuler({0, 180, 0}),
                            "HubTouchIndicator");
    }
    if (delay > 0) co_await engine::wait::Seconds{delay};
    interactionPending_ = false;
    if (HubInteractableObject* t = target.Get()) t->Interact();
}

// Camera, body and follow object are moved together; if one stayed behind, the body or the chase
// would draw the camera back.
void CameraPan::SetToX(float newX) {
    Vec3 p = Xform().Position();
    p.x = newX;
    Xform().SetPosition(p);
    if (engine::Rigidbody* b = body.Get()) b->SetPosition(p);
    if (CamScroll* scroll = followObject.Get()) scroll->Xform().SetPosition(p);
}

engine::Object* CameraPan::GetShopForGame(Scenes game) const {
    for (HubInteractableBuilding* building : engine::FindObjectsOfType<HubInteractableBuilding>())
        if (building->Game() == game) return &building->Host();
    engine::Log::Error("Unable to find shop for " + EnumText(game));
    return nullptr;
}

engine::Tween& CameraPan::PanTween(float toX, float speed, engine::Ease ease) {
    if (engine::Tween* running = panTween_.Get()) running->Kill();
    if (engine::Rigidbody* b = body.Get()) b->SetVelocity(Vec3{0});
    const float distance = std::abs(Xform().Position().x - toX);
    // The duration comes from the distance: 12 units at speed 6 take 2 seconds. A speed of zero or
    // less gives a duration of 0 and avoids the division.
    engine::Tween& tween = engine::Tween::MoveX(Self(), toX, speed > 0 ? distance / speed : 0, ease);
    panTween_ = tween;
    // Keep the body where the tween puts the camera, or its next step would pull it back.
    tween.OnUpdate([this, life = std::weak_ptr(LifeToken())] {
        // The weak token tells whether this component still lives, since the tween may run on
        // after it.
        if (auto alive = life.lock(); alive && alive->alive)
            if (engine::Rigidbody* b = body.Get()) b->SetPosition(Xform().Position());
    });
    return tween;
}

void CameraPan::PanToGame(Scenes game, std::function<void()> callback, float speed, engine::Ease ease) {
    if (HubController::StreetPanningLocked()) return;
    engine::Object* shop = GetShopForGame(game);
    if (!shop) return;  // nothing to aim at, and nothing locked yet
    const Vec3 camera = Xform().Position();
    // The target jumps to the shop at once while the tween catches up. Left where it was, it would
    // make the chase haul the camera back after arrival.
    if (CamScroll* scroll = followObject.Get())
        scroll->Xform().SetPosition({shop->transform.Position().x, camera.y, camera.z});
    HoldUiLock();
    PanTween(shop->transform.Position().x, speed, ease).OnComplete([this, callback = std::move(callback)] {
        // Clearing the tween lets the chase resume. The UI lock goes before the callback, which
        // may load another scene.
        panTween_ = nullptr;
        ReleaseUiLock();
        if (callback) callback();
    });
}

void CameraPan::HoldUiLock() {
    if (MasterController* master = MasterController::Instance()) master->LockUI(std::vector<engine::Object*>{});
    holdsUiLock_ = true;
}

void CameraPan::ReleaseUiLock() {
    if (MasterController* master = MasterController::Instance()) master->UnlockUI();
    holdsUiLock_ = false;
}

void CameraPan::OnDestroy() {
    // A pan cut short by leaving the street never arrives: without this the next place, if it keeps
    // the panels as they were (the book does), would take no touch at all.
    if (holdsUiLock_) ReleaseUiLock();
}

// Loading waits for the pan's completion, so nothing opens if PanToGame turns back because panning
// is locked or the shop is not found.
void CameraPan::PanToGameAndOpen(Scenes game) {
    PanToGame(
        game,
        [game] {
            if (MasterController* master = MasterController::Instance()) master->LoadGame(game);
        },
        OPEN_PAN_SPEED, engine::Ease::OutBack);
}

// Unlike PanToGame, this does not test the street's panning lock, so it moves the camera even
// while that is set.
void CameraPan::PanToPosition(Vec3 target, std::function<void()> callback) {
    const Vec3 camera = Xform().Position();
    if (CamScroll* scroll = followObject.Get()) scroll->Xform().SetPosition({target.x, camera.y, camera.z});
    PanTween(target.x, OPEN_PAN_SPEED, engine::Ease::OutBack).OnComplete([this, callback = std::move(callback)] {
        panTween_ = nullptr;
        ReleaseUiLock();
        if (callback) callback();
    });
}

// Leaves the UI lock alone and reports nothing on arrival; a null object is ignored.
void CameraPan::PanToCafeObject(engine::Object* cafeTransform) {
    if (!cafeTransform) return;
    const Vec3 camera = Xform().Position();
    const float x = cafeTransform->transform.Position().x;
    if (CamScroll* scroll = followObject.Get()) scroll->Xform().SetPosition({x, camera.y, camera.z});
    PanTween(x, OPEN_PAN_SPEED, engine::Ease::OutBack).OnComplete([this] { panTween_ = nullptr; });
}

void HubTouchIndicator::Wake() {
    // Starting from nothing keeps the marker from being seen at full size before the tween in
    // Start grows it.
    Xform().SetLocalScale(Vec3{0});
}

void HubTouchIndicator::Start() {
    engine::Tween::Scale(Self(), GROWN_SCALE, GROW_SECONDS, engine::Ease::OutQuad);
    // The life is counted from now, not from the end of the growth, so LIFE_SECONDS has to outlast
    // GROW_SECONDS for the marker to reach full size.
    engine::Destroy(Host(), LIFE_SECONDS);
}

}  // namespace knickets
