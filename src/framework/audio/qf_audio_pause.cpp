// Pausing, resuming and stopping music, effects or both.
#include <algorithm>

#include "framework/audio/qf_audio_extensions.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets {

void QFAudioManager::PauseAll(float fadeTime) {
    PauseMusic(fadeTime);
    PauseSounds(fadeTime);
}

void QFAudioManager::ResumeAll(float fadeTime) {
    ResumeMusic(fadeTime);
    ResumeSounds(fadeTime);
}

void QFAudioManager::StopAll(float fadeTime) {
    StopMusic(fadeTime);
    StopSounds(fadeTime);
}

void QFAudioManager::PauseMusic(float fadeTime) {
    // Before Init the channels are empty references, so this check must precede their use; it does
    // not create the service.
    if (!instance_) return;
    // A track change under way goes on; its channels simply fade to a pause.
    QFAudioExtensions::FadeTo(*musicChannel1_, 0, fadeTime, AfterFadeAction::Pause);
    QFAudioExtensions::FadeTo(*musicChannel2_, 0, fadeTime, AfterFadeAction::Pause);
}

void QFAudioManager::ResumeMusic(float fadeTime) {
    if (!instance_) return;
    for (PausedAudio* paused : {&musicPaused1_, &musicPaused2_}) {
        engine::AudioSource& channel = *paused->audioSource;
        channel.UnPause();  // a stopped channel stays stopped
        QFAudioExtensions::FadeTo(channel, paused->startVolume, fadeTime, AfterFadeAction::Nothing);
    }
}

void QFAudioManager::StopMusic(float fadeTime) {
    if (!instance_) return;
    // Both channels are stopped because both may be sounding during a track change.
    QFAudioExtensions::FadeTo(*musicChannel1_, 0, fadeTime, AfterFadeAction::Stop);
    QFAudioExtensions::FadeTo(*musicChannel2_, 0, fadeTime, AfterFadeAction::Stop);
}

void QFAudioManager::PauseSounds(float /*fadeTime*/) {
    if (!instance_) return;
    // Effects are short: they stop sounding at once rather than fade.
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
        // Idle sources stay in the pool. Sources paused earlier have already left it, so a second
        // call adds no duplicates.
        if (!source || !source->Clip() || !source->IsPlaying()) continue;
        pausedSources_.push_back({source, source->Volume()});
        source->Pause();
    }
    // Done after the loop because erasing from the vector while walking it would invalidate the
    // iteration. It keeps a paused source out of the pool.
    std::erase_if(audioSources_, [](const engine::Ref<engine::AudioSource>& source) {
        return std::ranges::any_of(pausedSources_, [&](const PausedAudio& p) { return p.audioSource == source; });
    });
}

void QFAudioManager::ResumeSounds(float fadeTime) {
    if (!instance_) return;
    for (const PausedAudio& paused : pausedSources_) {
        // A source destroyed while paused is dropped here and does not return to the pool.
        if (!paused.audioSource) continue;
        paused.audioSource->UnPause();
        QFAudioExtensions::FadeTo(*paused.audioSource, paused.startVolume, fadeTime, AfterFadeAction::Nothing);
        audioSources_.push_back(paused.audioSource);
    }
    pausedSources_.clear();
}

void QFAudioManager::StopSounds(float fadeTime) {
    if (!instance_) return;
    // Paused sources rejoin the pool first, so that the loop below stops them as well.
    for (const PausedAudio& paused : pausedSources_)
        if (paused.audioSource) audioSources_.push_back(paused.audioSource);
    pausedSources_.clear();
    for (const engine::Ref<engine::AudioSource>& source : audioSources_)
        if (source) QFAudioExtensions::FadeTo(*source, 0, fadeTime, AfterFadeAction::Stop);
}

void QFAudioManager::UnloadUnusedAudio() {
    if (!instance_) return;
    // Only the pool is walked, so paused effects do not have their clips released through this
    // loop.
    for (const engine::Ref<engine::AudioSource>& source : audioSources_)
        if (source && !source->IsPlaying() && source->Clip()) source->Clip()->Release();
}

}  // namespace knickets
