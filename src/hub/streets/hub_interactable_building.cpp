/*
 * Answers a tap on a shop by opening its game or offering to unlock it, after a camera pan when
 * panning is free. Interact makes that choice, and the locked branch hands shop_access a callback
 * that ends in OnUnlocked. That celebrates, waits, and calls Interact again, which this time
 * should find the shop unlocked and take the opening branch. The squash runs apart from this,
 * started by the press and guarded by the squashes flag.
 */
#include "hub/streets/hub_interactable_building.hpp"

#include "engine/anim/tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/streets/hub_controller.hpp"
#include "hub/streets/shop_access.hpp"

namespace knickets {

void HubInteractableBuilding::Wake() {
    HubInteractableObject::Wake();
    // The punch is a share of the scale found at waking, so a building at scale 2 with 0.04 is
    // punched by 0.08.
    squashAmount = Xform().LocalScale() * squashPercentage;
}

void HubInteractableBuilding::Interact() {
    MasterController* master = MasterController::Instance();
    if (master && master->IsUILocked(Host())) return;
    // A shop whose game is not in this build stays shut; the tap has been answered by its squash.
    if (!engine::SceneManager::Exists(SceneName(game))) return;
    HubController* hub = HubController::Instance();
    // A missing hub counts as locked, so hub is not null wherever it is dereferenced below.
    const bool panningLocked = !hub || hub->IsCameraPanningLocked();
    if (shop_access::IsUnlocked(game)) {
        if (panningLocked) {
            if (master) master->LoadGame(game);
        } else {
            hub->PanToGameAndOpen(game);
        }
        return;
    }
    if (panningLocked)
        ShowUnlockPanel();
    else
        hub->PanToGame(game, [ref = engine::Ref<HubInteractableBuilding>(this)] {
            if (HubInteractableBuilding* b = ref.Get()) b->ShowUnlockPanel();
        });
}

void HubInteractableBuilding::ShowUnlockPanel() {
    // The panel may outlive this building, so the callback holds a Ref and does nothing once the
    // building is gone.
    shop_access::OfferUnlock(game, [ref = engine::Ref<HubInteractableBuilding>(this)] {
        if (HubInteractableBuilding* b = ref.Get()) b->OnUnlocked();
    });
}

void HubInteractableBuilding::OnUnlocked() {
    engine::Log::Info("Play Unlock Event");
    shop_access::RefreshLockDisplays();
    QFAudioManager::Play(engine::AudioClip::Load(UNLOCK_SOUND));
    engine::Object* parent = engine::FindObject(UNLOCK_EFFECT_PARENT);
    if (unlockParticleEffect && parent) {
        engine::Object& effect = engine::Instantiate(unlockParticleEffect, parent, "UnlockEffect");
        effect.transform.SetLocalPosition(UNLOCK_EFFECT_OFFSET);
    } else {
        engine::Log::Info("UnlockParticleEffect missing on " + EnumText(game));
    }
    StartRoutine(OpenAfterUnlock());
}

engine::Routine HubInteractableBuilding::OpenAfterUnlock() {
    co_await engine::wait::Seconds{OPEN_AFTER_UNLOCK_SECONDS};
    // All the checks of a tap run again here, so a locked interface still stops the shop from
    // opening.
    Interact();
}

void HubInteractableBuilding::OnPointerDown(engine::PointerEvent& /*e*/) {
    SquashObject();
}

void HubInteractableBuilding::Acknowledge() {
    if (!interactionSounds.empty())
        QFAudioManager::Play(interactionSounds[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(interactionSounds.size())))]);
}

void HubInteractableBuilding::SquashObject() {
    // Presses during a running squash are ignored, so quick taps do not stack punches on the
    // scale.
    if (!squashes) StartRoutine(Squash(1));
}

void HubInteractableBuilding::LoopSquashObject(int times) {
    StartRoutine(Squash(times));
}

engine::Routine HubInteractableBuilding::Squash(int times) {
    for (int i = 0; i < times; ++i) {
        squashes = true;
        engine::Tween::PunchScale(Self(), squashAmount, SQUASH_SECONDS);
        // The wait is as long as the punch, so passes run end to end: three take 2.4 seconds.
        co_await engine::wait::Seconds{SQUASH_SECONDS};
        squashes = false;
    }
}

}  // namespace knickets
