/*
 * Passes a tap to the strolling figure and, if it carries a coin, starts the routine that credits
 * the coin, waits for the reaction, shrinks the figure and destroys it. The wait is the length
 * that the figure's own Interact returns.
 */
#include "hub/streets/hub_interactable_knicket.hpp"

#include "engine/anim/tween.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "hub/streets/hub_coin.hpp"

namespace knickets {

void HubInteractableKnicket::Start() {
    if (!knicket) knicket = Host().Get<HubKnicket>();
}

void HubInteractableKnicket::Interact() {
    HubKnicket* figure = knicket.Get();
    if (!figure) return;
    const float t = figure->Interact(!isCoin);
    if (isCoin) StartRoutine(BecomeCoin(t));
}

engine::Routine HubInteractableKnicket::BecomeCoin(float reactionSeconds) {
    QFAudioManager::Play(coinSound);
    hub_coins::CreditOneCoin();
    // Cleared before the first wait, so a second tap during the reaction cannot credit another
    // coin.
    isCoin = false;
    co_await engine::wait::Seconds{reactionSeconds};
    // Without a target the figure shrinks on the spot.
    const engine::Vec3 target = coinTarget ? coinTarget->transform.Position() : Xform().Position();
    engine::Object* effect = nullptr;
    if (coinEffect) effect = &engine::Instantiate(coinEffect, nullptr, target, engine::Quat{1, 0, 0, 0}, "CoinEffect");
    knicket = {};  // taps on what is left do nothing
    engine::Tween::Scale(Self(), 0.f, TURN_INTO_COIN_SECONDS);
    engine::Tween::Move(Self(), target, TURN_INTO_COIN_SECONDS);
    co_await engine::wait::Seconds{TURN_INTO_COIN_SECONDS};
    if (effect) engine::Destroy(*effect, EFFECT_SECONDS);
    engine::Destroy(Host());
}

}  // namespace knickets
