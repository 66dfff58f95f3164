/*
 * Gives a tappable thing its default answer, an animator trigger and a random sound, which derived
 * classes extend or replace.
 */
#include "hub/streets/hub_interactable_object.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets {

void HubInteractableObject::Wake() {
    if (!animator) animator = Host().Get<engine::Animator>();
}

void HubInteractableObject::Interact() {
    engine::Animator* anim = animator.Get();
    // Without an animator the tap does nothing, so the sound is skipped too.
    if (!anim) return;
    anim->SetTrigger(USE_TRIGGER);
    if (!interactionSounds.empty())
        QFAudioManager::Play(interactionSounds[engine::Random::Range(0, static_cast<int>(interactionSounds.size()))]);
}

}  // namespace knickets
