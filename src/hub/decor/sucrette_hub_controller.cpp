/*
 * Looks up the animator once at start; each tap then draws state 0 or 1, and fires the trigger
 * only during the slow idle.
 */
#include "hub/decor/sucrette_hub_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void SucretteHubController::Start() {
    _animator = Host().Get<engine::Animator>();
}

void SucretteHubController::OnTapped() {
    engine::Animator* anim = _animator.Get();
    if (!anim) return;
    anim->SetInt(STATE_INT, engine::Random::Range(0, 2));
    if (anim->IsInState(SLOW_IDLE_STATE)) anim->SetTrigger(TAPPED_TRIGGER);
}

}  // namespace knickets
