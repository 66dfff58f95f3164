/*
 * Runs a caught coin from the moment its object is enabled: it places the burst, sets the large
 * scale and starts a routine that pays the coin and switches the object off.
 */
#include "framework/round/ui_coin.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "framework/round/game_controller.hpp"

namespace knickets {

namespace {
constexpr float POP_SCALE = 2;
constexpr float SHOW_SECONDS = 1;    // real seconds at full size
constexpr float SHRINK_SECONDS = 1;  // real seconds to nothing
}  // namespace

void UICoin::OnEnable() {
    if (collectVFX) {
        collectVFX->transform.SetPosition(Xform().Position());
        collectVFX->transform.SetLocalRotation(Xform().LocalRotation());
        collectVFX->SetActive(true);
    }
    Xform().SetLocalScale(engine::Vec3{POP_SCALE});
    StartRoutine(Collect());
}

engine::Routine UICoin::Collect() {
    // Waits in real time, so a paused or slowed game does not hold back the payment.
    co_await engine::wait::RealSeconds{SHOW_SECONDS};
    engine::Tween::Scale(Self(), engine::Vec3{0}, SHRINK_SECONDS).SetIgnoreTimeScale();
    if (GameController* round = GameController::Instance()) round->IncreaseCoins(1, "");
    if (collectVFX) collectVFX->SetActive(false);
    Host().SetActive(false);
}

}  // namespace knickets
