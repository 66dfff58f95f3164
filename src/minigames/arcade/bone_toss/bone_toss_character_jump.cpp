/*
 * Turns the animator's "Catching" flag into a leap or a landing, starting a tween only on the
 * frame the flag changes.
 */
#include "minigames/arcade/bone_toss/bone_toss_character_jump.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

using namespace engine;

void BoneTossCharacterJump::Start() {
    if (Animator* found = Host().GetInChildren<Animator>()) _animator = *found;
}

void BoneTossCharacterJump::Update() {
    wasInAir = shouldBeInAir;
    shouldBeInAir = _animator && _animator->GetBool("Catching");
    if (shouldBeInAir == wasInAir) return;
    // Stops a leap still under way, so that two tweens do not pull on the same height.
    Tweens::Kill(Host());
    if (shouldBeInAir)
        Tween::LocalMoveY(Self(), jumpingYPos, LEAP_SECONDS, Ease::InOutQuad);
    else
        Tween::LocalMoveY(Self(), groundedYPos, LEAP_SECONDS, groundingEaseType);
}

}  // namespace knickets
