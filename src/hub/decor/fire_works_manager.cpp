/*
 * Runs one endless routine per launcher: wait a random time, move to a random spot, play, wait out
 * the particles, start the bang, pause, and begin again. Wake first strips the effects of their
 * own timing, so that only these routines set them off. Update keeps the shared audio source
 * switched on or off with the sound effects setting.
 */
#include "hub/decor/fire_works_manager.hpp"

#include "engine/core/random.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

void FireWorksManager::Wake() {
    for (const auto& launcher : fireworkLaunchers) {
        engine::ParticleSystem* effect = launcher.Get();
        if (!effect) continue;
        // Each launcher fires once per launch, when its routine says so.
        effect->playOnAwake = false;
        effect->loop = false;
        effect->startDelay = 0;
        effect->Stop();
        StartRoutine(Launch(launcher));
    }
}

void FireWorksManager::Update() {
    if (!MasterController::Instance()) return;
    if (engine::AudioSource* source = audioSource.Get())
        source->SetEnabled(QFAudioManager::SoundEffectsEnabled().Value());
}

engine::Routine FireWorksManager::Launch(engine::Ref<engine::ParticleSystem> launcher) {
    while (launcher) {
        co_await engine::wait::Seconds{engine::Random::Range(delayOnFire.x, delayOnFire.y)};
        // The launcher may have gone during the wait, so it is fetched again.
        engine::ParticleSystem* effect = launcher.Get();
        if (!effect) co_return;
        if (!fireworksPositions.empty()) {
            const auto& spot = fireworksPositions[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(fireworksPositions.size())))];
            // With no spots, or an unset one picked, the launcher fires from where it already is.
            if (spot) effect->Xform().SetPosition(spot->transform.Position());
        }
        effect->Play();
        co_await engine::wait::Seconds{effect->startLifetime.max};
        // The bang runs as its own routine, so its delay does not lengthen this launcher's cycle.
        StartRoutine(Bang());
        co_await engine::wait::Seconds{delayAfterFire};
        // A launcher switched off finishes the burst it began and goes up no more.
        if (!launcher || !launcher->Host().ActiveInHierarchy()) co_return;
    }
}

engine::Routine FireWorksManager::Bang() {
    co_await engine::wait::Seconds{delayOnSound};
    engine::AudioSource* source = audioSource.Get();
    // An empty list must stop here, since there would be no index to pick.
    if (!source || fireworkExplosions.empty()) co_return;
    const int pick = engine::Random::Range(0, static_cast<int>(fireworkExplosions.size()));
    source->Play(fireworkExplosions[static_cast<size_t>(pick)], source->Volume(), false);
}

}  // namespace knickets
