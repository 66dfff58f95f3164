/*
 * Moves the player's bag and plays out what follows a caught fish. While unlocked, Update turns
 * the first touch into targetX and steps the body towards it. LockBag starts the shake and two
 * independent timers, one to throw a dead fish and one to unlock. A thrown fish gets its own
 * timer, which makes it inactive and so ready for another throw.
 */
#include "minigames/arcade/candy_shop/candy_bag.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/arcade/candy_shop/candy_constants.hpp"

namespace knickets::candy_shop {

using namespace engine;

namespace {
constexpr Vec3 FISH_MOUTH_OFFSET{0, 0.25f, 0};
}

void CandyBag::Wake() {
    body_ = Host().Get<Rigidbody2D>();
}

void CandyBag::Update() {
    if (locked) return;
    FollowFinger();
    if (!body_) return;
    const Vec2 at = body_->Position();
    const float step = moveSpeed * Time::Delta();
    // At speed 14 and a frame of 0.02 seconds the step is 0.28: a target 1 unit away brings the
    // bag 0.28 closer, and one 0.1 away is reached exactly, without overshoot.
    const float x = at.x + std::clamp(targetX - at.x, -step, step);
    body_->MovePosition({x, at.y});
}

void CandyBag::FollowFinger() {
    const GameController* round = GameController::Instance();
    // Leaving early keeps the last targetX, so the bag still glides there after the finger lifts,
    // and ReturnToCentre still works once the round has stopped.
    if (!round || !round->IsGameRunning() || Input::TouchCount() == 0) return;
    // Taps on the pause menu are not drags of the bag; it would glide off after the menu closes.
    if (const MasterController* master = MasterController::Instance(); master && master->GamePaused()) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Touch& touch = Input::Touches().front();
    const float depth = std::abs(Xform().Position().z - camera->Host().transform.Position().z);
    const float fingerX = camera->ScreenToWorld({touch.position.x, touch.position.y, depth}).x;
    // Dragging is relative to these two anchors. Finger down at 1.0 with the bag at -0.5, then
    // moved to 1.6, gives a target of 0.1, so the bag doesn't jump to the finger.
    if (touch.phase == TouchPhase::Began) {
        touchStartX = fingerX;
        startX = Xform().Position().x;
    }
    targetX = std::clamp(startX + (fingerX - touchStartX), -xBounds, xBounds);
}

void CandyBag::PlayParticles() {
    if (particles) particles->Play();
}

void CandyBag::LockBag() {
    // A second fish during the lock changes nothing: the shake isn't restarted and the lock isn't
    // lengthened.
    if (locked) return;
    locked = true;
    if (animator) animator->SetTrigger(LOCK_TRIGGER);
    StartRoutine(ThrowFishLater());
    StartRoutine(UnlockLater());
}

Routine CandyBag::ThrowFishLater() {
    co_await wait::Seconds{FishVomit::DelayThrowFishTime};
    for (const Ref<Object>& fish : deadFish) {
        if (fish && !fish->ActiveSelf()) {
            ThrowFish(*fish);
            break;
        }
    }
}

Routine CandyBag::UnlockLater() {
    co_await wait::Seconds{lockAnim ? lockAnim->Length() : 1.f};
    locked = false;
}

void CandyBag::ThrowFish(Object& fish) {
    fish.SetActive(true);
    const Vec3 at = Xform().Position() + FISH_MOUTH_OFFSET;
    fish.transform.SetPosition(at);
    // Back towards the middle of the shop; straight up when already near it.
    float vx = FishVomit::Velocity.x;
    // With Velocity.x at -2, a bag at x = 2 keeps -2, one at x = -2 flips it to 2, and one at 0.3
    // throws with no sideways speed.
    const bool sameSide = (vx >= 0) == (at.x >= 0);
    if (sameSide) vx = -vx;
    if (std::abs(at.x) < FishVomit::StraightOnThrowDistance) vx = 0;
    if (auto* body = fish.Get<Rigidbody>()) {
        // A waiting fish is kinematic and without gravity, so both are switched before the
        // throwing speed is set.
        body->SetPosition(at);
        body->SetUseGravity(true);
        body->SetKinematic(false);
        body->SetVelocity({vx, FishVomit::Velocity.y, FishVomit::Velocity.z});
    }
    StartRoutine(ReclaimFish(Ref<Object>(fish)));
}

Routine CandyBag::ReclaimFish(Ref<Object> fish) {
    co_await wait::Seconds{FishVomit::ReclaimFishTime};
    if (fish) fish->SetActive(false);
}

}  // namespace knickets::candy_shop
