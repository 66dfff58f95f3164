/*
 * Pays out a street coin once and clears it away. A tap or the timer in Update reaches Interact,
 * which stores the time under coinName, credits the coin, empties the name and starts Vanish. The
 * emptied name is the shared state that turns later calls away. Finish runs separately, when the
 * pop-out ends, and starts Settle to line the coin up.
 */
#include "hub/streets/hub_coin.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

namespace hub_coins {
void CreditOneCoin() {
    PlayerController* player = PlayerController::Instance();
    // With no player there is nothing to credit, but the time that Interact has just written still
    // has to be saved.
    if (!player) {
        QFPlayerPrefs::Save();
        return;
    }
    player->SetPreviousProgress();
    player->IncreaseTotalCoins(1);
    player->CheckBlindBoxProgress(true);
    player->SavePreferences();
    if (PanelManager* panels = PanelManager::Instance())
        if (BlindBoxPanel* meter = panels->GetPanel<BlindBoxPanel>())
            meter->SetBlindBoxBar(KnicketUnlockSources::BlindBoxEarned, nullptr);
}
}  // namespace hub_coins

engine::Object* HubCoin::Animated() const {
    if (engine::Animator* anim = animator.Get()) return &anim->Host();
    return Host().Parent() ? Host().Parent() : &Host();
}

void HubCoin::Start() {
    if (!animator) animator = Host().GetInParent<engine::Animator>();
    if (coinAppear) engine::Instantiate(coinAppear, nullptr, Xform().Position(), engine::Quat{1, 0, 0, 0}, "Appear");
    QFAudioManager::Play(appearSound);
}

void HubCoin::Update() {
    timeAlive += engine::Time::Delta();
    if (timeAlive > SELF_COLLECT_SECONDS) {
        // Dropping to -5 leaves ten seconds before the test could pass again, while Vanish
        // destroys the coin after 1.5.
        timeAlive = -SELF_COLLECT_SECONDS;
        Interact();
    }
}

void HubCoin::Finish() {
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(IDLE_TRIGGER);
    canTouch = true;
    StartRoutine(Settle());
}

engine::Routine HubCoin::Settle() {
    co_await engine::wait::NextFrame{};
    engine::Object* animated = Animated();
    const engine::Object* parent = Host().Parent();
    const engine::Object* grandparent = parent ? parent->Parent() : nullptr;
    if (!animated || !grandparent) co_return;
    engine::Vec3 at = animated->transform.Position();
    // Takes x and z from the grandparent and keeps the animated object's own height.
    at.x = grandparent->transform.Position().x;
    at.z = grandparent->transform.Position().z;
    animated->transform.SetPosition(at);
}

void HubCoin::Interact() {
    if (canTouch) engine::Log::Info("Coin: " + coinName);
    if (coinName.empty()) return;  // a coin pays once
    QFPlayerPrefs::SetDate(coinName, engine::DateTime::Now());
    hub_coins::CreditOneCoin();  // saves the time with it
    coinName.clear();
    canTouch = false;
    StartRoutine(Vanish());
}

engine::Routine HubCoin::Vanish() {
    // A running animator could keep writing the scale and fight the shrink.
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(false);
    if (tweenTarget) engine::Tween::Scale(tweenTarget, 0.f, SHRINK_SECONDS);
    QFAudioManager::Play(disappearSound);
    if (coinDisappear) {
        engine::Object& effect = engine::Instantiate(coinDisappear, &Host(), "Disappear");
        effect.transform.SetLocalPosition(engine::Vec3{0});
    }
    co_await engine::wait::Seconds{VANISH_SECONDS};
    // Destroying the animated ancestor takes this coin with it.
    if (engine::Object* animated = Animated()) engine::Destroy(*animated);
}

}  // namespace knickets
