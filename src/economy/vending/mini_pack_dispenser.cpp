/*
 * Plays the sale of one pack as a routine over several frames. DropItem starts Drop, which swells
 * the moving copy at the slot, hands it to the tray, waits for Fall and then puts the copy back
 * through Rest. The controller's isDispensing flag is up for the whole routine and comes down just
 * before the callback, which is where the caller opens the pack.
 */
#include "economy/vending/mini_pack_dispenser.hpp"

#include <algorithm>

#include "economy/vending/vending_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets::VendingMachine {

namespace {

constexpr float SHELF_DROP_FACTOR = -0.3f;  // how far below its rest the copy starts, in shelf heights
constexpr float SHAKE_DEGREES = 10;
constexpr float FULL_TURN = 360;

void DispenserScale(engine::Object& o, float s) {
    o.transform.SetLocalScale({s, s, 1});
}

}  // namespace

void MiniPackDispenser::Start() {
    if (static_image) DispenserScale(static_image->Host(), startScale);
    Rest();
    if (static_image)
        if (auto* rect = static_image->Host().Get<engine::RectTransform>()) start_height = rect->LocalRect().height;
}

// Undoes all that a drop changes on the copy. The parent goes first, because the scale, position
// and angles set after it are relative to that parent.
void MiniPackDispenser::Rest() {
    if (!dynamic_image) return;
    engine::Object& copy = dynamic_image->Host();
    if (copy.Parent() != &Host()) copy.SetParent(&Host(), false);
    DispenserScale(copy, startScale);
    copy.transform.SetLocalPosition({0, 0, 0});
    copy.transform.SetLocalEuler({0, 0, 0});
    copy.SetActive(false);
}

void MiniPackDispenser::DropItem(std::function<void()> callback) {
    StartRoutine(Drop(std::move(callback)));
}

engine::Routine MiniPackDispenser::Drop(std::function<void()> callback) {
    if (VendingController* controller = VendingController::Instance()) controller->isDispensing = true;
    // A slot without a moving picture skips the animation but still reaches the callback, so the
    // sale completes.
    if (dynamic_image) {
        engine::Object& copy = dynamic_image->Host();
        engine::Ref<engine::Object> copyRef(copy);
        float s = startScale;
        copy.SetActive(true);
        // A frame time of 0 (paused) would make the shake endless.
        const float frame = std::max(engine::Time::Delta(), engine::Time::UnscaledDelta());
        engine::Tween::ShakeRotation(copyRef, {0, 0, SHAKE_DEGREES}, (endScale - startScale) / (speed * 0.5f * frame),
                                     1, 90, true);
        while (s < endScale) {
            DispenserScale(copy, s);
            // The offset shrinks as the copy grows: with a height of 100, scale 0.8 gives 100 *
            // 0.2 * -0.3 = -6, and scale 1 would give 0.
            copy.transform.SetLocalPosition({0, start_height * (1 - s) * SHELF_DROP_FACTOR, 0});
            s += speed * engine::Time::Delta();
            co_await engine::wait::NextFrame{};
        }
        // Fall measures height from the parent's origin, so the copy must hang in the tray before
        // it starts. With no tray it stays at the slot, where its height is already at or below 0,
        // and just spins there.
        if (engine::Object* tray = engine::FindObject(TRAY_NAME)) copy.SetParent(tray, true);
        engine::Tween::LocalRotate(copyRef, copy.transform.LocalEuler() + engine::Vec3{0, 0, FULL_TURN}, FALL_SECONDS);
        co_await Fall();
    }
    Rest();
    if (VendingController* controller = VendingController::Instance()) controller->isDispensing = false;
    if (callback) callback();
}

engine::Routine MiniPackDispenser::Fall() {
    // It drops into the tray and settles on its floor, the tray's own origin.
    engine::Object& copy = dynamic_image->Host();
    float velocity = 0;
    for (float t = 0; t < FALL_SECONDS; t += engine::Time::Delta()) {
        engine::Vec3 at = copy.transform.LocalPosition();
        velocity += FALL_GRAVITY * engine::Time::Delta();
        // Speed is raised before the move: with frames of 0.1 s the first step is 24 units and the
        // second 48, so a copy at 60 goes to 36 and then stops at 0. The loop still runs its full
        // time, as long as the spin lasts.
        at.y = std::max(0.f, at.y - velocity * engine::Time::Delta());
        copy.transform.SetLocalPosition(at);
        co_await engine::wait::NextFrame{};
    }
}

}  // namespace knickets::VendingMachine
