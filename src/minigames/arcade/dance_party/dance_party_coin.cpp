/*
 * Runs a coin from switch-on to switch-off by itself: OnEnable starts the pop, the sound and a
 * routine that waits, pays through CoinUp, waits again and hides both the effect and the coin. The
 * same object can then be switched on for the next payment.
 */
#include "minigames/arcade/dance_party/dance_party_coin.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets::dance_party {

using namespace engine;

void DancePartyCoin::OnEnable() {
    if (!coinAnimator) coinAnimator = Host().Get<Animator>();
    if (coinAnimator) coinAnimator->SetTrigger(RIGHT);
    QFAudioManager::Play(collectSound);
    StartRoutine(Show());
}

Routine DancePartyCoin::Show() {
    co_await wait::Seconds{PAY_AFTER};
    CoinUp();
    co_await wait::RealSeconds{HIDE_AFTER};
    if (collectVFXPrefab) collectVFXPrefab->SetActive(false);
    Host().SetActive(false);
}

void DancePartyCoin::CoinUp() {
    if (PlayerController* player = PlayerController::Instance()) {
        // Called before the coin is added, so it works from the total without it.
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(1);
    }
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* meter = panels->GetPanel<BlindBoxPanel>()) meter->ShowBlindBagInGame("", true);
    if (collectVFXPrefab) {
        collectVFXPrefab->transform.SetPosition(Xform().Position());
        collectVFXPrefab->SetActive(false);  // a fresh start for the effect
        collectVFXPrefab->SetActive(true);
    }
}

}  // namespace knickets::dance_party
