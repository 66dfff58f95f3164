/*
 * Runs the gift coin's short life as one routine that shows it, waits, pays through CoinUp,
 * shrinks it and hides it. The showing_ flag spans the whole run, and the controller polls it
 * before it allows another coin.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_coin.hpp"

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"

namespace knickets::trick_or_treat {

using namespace engine;

void TrickOrTreatCoin::Start() {
    if (!coinAnimator) coinAnimator = Host().Get<Animator>();
}

Routine TrickOrTreatCoin::CoinAction() {
    Object* parent = Host().Parent();
    // Leaves before showing_ is set, so nobody waits for a coin that never appeared.
    if (!parent) co_return;
    showing_ = true;
    // The last run shrank the parent to zero, so without this reset a second coin would be
    // invisible.
    parent->transform.SetLocalScale(Vec3{1});
    parent->SetActive(true);
    co_await wait::Seconds{SHOWN_SECONDS};
    if (coinAnimator) coinAnimator->SetTrigger("Clicked");
    if (Object* vfx = collectVFXPrefab.Get()) vfx->SetActive(true);
    CoinUp();
    Tween::Scale(*parent, Vec3{0}, SHRINK_SECONDS);
    co_await wait::Seconds{SHRINK_SECONDS};
    parent->SetActive(false);
    if (Object* vfx = collectVFXPrefab.Get()) vfx->SetActive(false);
    // Cleared only after the parent is hidden, 2 + 0.5 seconds after the start.
    showing_ = false;
}

void TrickOrTreatCoin::CoinUp() {
    if (PlayerController* player = PlayerController::Instance()) {
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(1);
    }
    QFAudioManager::Play(collectSound, false, 1);
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* meter = panels->GetPanel<BlindBoxPanel>()) meter->ShowBlindBagInGame("", true);
    if (TrickOrTreatController* game = TrickOrTreatController::Instance()) game->currentCoin = Ref<Object>();
}

}  // namespace knickets::trick_or_treat
