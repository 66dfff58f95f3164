/*
 * Loops for as long as the object is enabled: hide the flash, wait, move to a random x, show the
 * flash, and start the thunder as a routine of its own.
 */
#include "hub/decor/hub_lightning.hpp"

#include "engine/core/random.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets {

void HubLightning::OnEnable() {
    // Routines die when the object is switched off, so each enable starts the storm again.
    StartRoutine(Strikes());
}

void HubLightning::ShowFlash(bool show) {
    if (engine::Object* flash = lightning.Get()) flash->SetActive(show);
}

engine::Routine HubLightning::Strikes() {
    while (true) {
        // This ends the previous flash, and also clears one left showing when the routine was cut
        // off.
        ShowFlash(false);
        co_await engine::wait::Seconds{engine::Random::Range(minTimeBetweenStrikes, maxTimeBetweenStrikes)};
        engine::Vec3 at = Xform().Position();
        at.x = engine::Random::Range(minX, maxX);
        Xform().SetPosition(at);
        ShowFlash(true);
        // With the default times the flash ends after 0.2 seconds and the thunder sounds at 0.6,
        // during the next wait.
        StartRoutine(Thunder());
        co_await engine::wait::Seconds{lightningDuration};
    }
}

engine::Routine HubLightning::Thunder() {
    co_await engine::wait::Seconds{thunderDelay};
    QFAudioManager::Play(thunderSound);
}

}  // namespace knickets
