/*
 * Repeats a tap on a timer: Update adds up scaled frame time and, once clickTime is reached,
 * starts a routine that presses the hand and releases it where it stands.
 */
#include "progression/tutorial/tutorial_hand_hub.hpp"

#include "engine/core/time.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

engine::Vec3 TutorialHandHub::GetOffsetPosition(engine::Vec3 position) const {
    // An amount of 40 adds 20 to x and takes 40 from y.
    return position + engine::Vec3{fingerOffsetAmount / 2, -fingerOffsetAmount, 0};
}

void TutorialHandHub::Start() {
    if (MasterController* master = MasterController::Instance())
        master->OnStartSceneLoad.Add(*this, &TutorialHandHub::InstantHide);
    Xform().SetLocalScale(engine::Vec3{0});
}

void TutorialHandHub::OnDestroy() {
    if (MasterController* master = MasterController::Instance())
        master->OnStartSceneLoad.Remove(*this, &TutorialHandHub::InstantHide);
}

void TutorialHandHub::Update() {
    if (clickTimer_ < clickTime) {
        clickTimer_ += engine::Time::Delta();
        return;
    }
    // Restarting from zero drops the overshoot, so taps come at least clickTime apart.
    clickTimer_ = 0;
    ClickFinger();
}

void TutorialHandHub::ClickFinger() {
    Demonstrate(Tap(this));
}

engine::Routine TutorialHandHub::Tap(engine::Ref<TutorialHandHub> hand) {
    hand->PressDown();
    co_await engine::wait::Seconds{UNCLICK_DURATION};
    hand->Release();
}

}  // namespace knickets
