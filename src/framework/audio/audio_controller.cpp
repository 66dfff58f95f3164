/*
 * Plays music on two sources that trade places and effects on a list of sources that grows on
 * demand. PlayClip swaps the pair and crossfades, so currSource_ is the track coming in and
 * prevSource_ the one going out. Pausing moves the sounding effects to a second list until UnPause
 * brings them back. The on/off flags act on the mixer's volume parameters and leave the volumes of
 * the sources alone. Wake must run before music can play, since it makes both sources.
 */
#include "framework/audio/audio_controller.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

namespace {
constexpr float OLD_TRACK_START_VOLUME = 0.3f;  // the old track drops to this at once, then fades out
}

AudioController* AudioController::Instance() {
    // The search runs again whenever the kept reference is empty, and the result may still be null
    // when no controller is loaded.
    if (!instance_) instance_ = engine::FindObjectOfType<AudioController>();
    return instance_.Get();
}

void AudioController::Wake() {
    // The groups must be found first: MakeMusicSource gives musicGroup_ to each source it makes.
    musicGroup_ = FirstGroup("Music");
    sfxGroup_ = FirstGroup("SoundEffects");
    prevSource_ = MakeMusicSource("AudioSource1");
    currSource_ = MakeMusicSource("AudioSource2");
}

void AudioController::Start() {
    // Pushes the starting flags to the mixer, which until then may hold other levels.
    isSfxOn(sfxOn_);
    isMusicOn(musicOn_);
}

engine::MixerGroup* AudioController::FirstGroup(const std::string& subPath) const {
    if (!mixer) return nullptr;
    const auto groups = mixer->FindMatchingGroups(subPath);
    return groups.empty() ? nullptr : groups.front();
}

engine::AudioSource& AudioController::MakeMusicSource(const std::string& name) {
    auto& source = Host().AddChild(name).Add<engine::AudioSource>();
    source.SetLoop(true);
    source.SetGroup(musicGroup_);
    return source;
}

void AudioController::isMusicOn(bool on) {
    musicOn_ = on;
    // Music that is off keeps playing at -80 dB, so switching it on again returns to the running
    // track and not to its beginning.
    if (mixer) mixer->SetFloat(MUSIC_VOLUME_PARAM, on ? NO_MUTE_DB : MUTE_CUTOFF_DB);
}

void AudioController::isSfxOn(bool on) {
    sfxOn_ = on;
    if (mixer) mixer->SetFloat(SOUND_EFFECT_VOLUME_PARAM, on ? NO_MUTE_DB : MUTE_CUTOFF_DB);
}

void AudioController::FadeVolume(engine::AudioSource& source, float to, float seconds) {
    // The tween is tied to the source, which is how Tweens::Kill(source) finds it. It starts from
    // the volume the source has now, so set that volume before calling.
    engine::Tween::To(
        source, [&source] { return source.Volume(); }, [&source](float v) { source.SetVolume(v); }, to, seconds);
}

void AudioController::PlayClip(engine::ClipPtr clip, float fadeTime, bool matchTime, bool loop, float volume) {
    if (!currSource_ || !prevSource_) return;
    engine::AudioSource& current = *currSource_;
    // No clip means nothing to fade from: the first track, or the first one after StopAudio(0),
    // starts at full volume.
    if (!current.Clip()) {
        current.SetClip(std::move(clip));
        current.SetVolume(volume);
        if (!isPaused_) current.Play();
        return;
    }
    // Asking for the track already heard restarts it in place, with no crossfade with itself. The
    // volume test leaves out a track that a fading StopAudio has silenced: it still plays at 0, so
    // it takes the swap below and fades in.
    if (current.Clip() == clip && current.IsPlaying() && current.Volume() != 0) {
        QFLog::Log("instaplay " + clip->Name());
        current.Stop();
        current.SetVolume(volume);
        current.Play();
        return;
    }
    // Fades left from an earlier change would go on writing volumes against the new ones, so both
    // end before the roles are swapped.
    engine::Tweens::Kill(*prevSource_);
    engine::Tweens::Kill(*currSource_);
    std::swap(prevSource_, currSource_);
    engine::AudioSource& old = *prevSource_;
    engine::AudioSource& next = *currSource_;
    old.SetVolume(OLD_TRACK_START_VOLUME);
    // With the defaults, the old track goes from 0.3 to 0 while the new one goes from 0 to 0.5,
    // both within one second.
    FadeVolume(old, 0, fadeTime);
    next.Stop();
    next.SetClip(std::move(clip));
    next.SetLoop(loop);
    if (!isPaused_) {
        // Read after the swap and after SetClip, so the new clip picks up at the sample position
        // the old one has reached.
        if (matchTime) next.SetTimeSamples(old.TimeSamples());
        next.Play();
    }
    next.SetVolume(0);
    FadeVolume(next, volume, fadeTime);
}

void AudioController::StopAudio(float fadeTime) {
    for (const engine::Ref<engine::AudioSource>& source : {prevSource_, currSource_}) {
        if (!source) continue;
        if (fadeTime != 0) {
            // The clip stays set and playing, so the next PlayClip finds a current track and
            // crossfades.
            FadeVolume(*source, 0, fadeTime);
            continue;
        }
        // A running fade would otherwise keep changing the volume after the stop.
        engine::Tweens::Kill(*source);
        source->SetClip(nullptr);
        source->SetVolume(0);
        source->Stop();
    }
}

engine::AudioSource& AudioController::PlayOneShotClip(engine::ClipPtr clip, bool isLooping, float volume,
                                                      float minOverlapTime) {
    if (minOverlapTime > 0 && clip) {
        for (const engine::Ref<engine::AudioSource>& source : sfxSources_) {
            // With a window of 0.1, a copy that is 0.04 s in is handed back as it is; one that is
            // 0.25 s in doesn't count, and a second source starts.
            if (!source || source->Clip() != clip || !source->IsPlaying() || source->Time() >= minOverlapTime) continue;
            QFLog::Log("Don't overlap SFX " + clip->Name());
            return *source;
        }
    }
    for (const engine::Ref<engine::AudioSource>& source : sfxSources_) {
        // A source silenced by StopOneShot still plays, so it isn't free until its clip ends.
        // Reuse skips SetGroup because each source in the list got its group when it was made.
        if (!source || source->IsPlaying()) continue;
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->SetLoop(isLooping);
        source->Play();
        return *source;
    }
    auto& source = Host().AddChild("AudioOneShot").Add<engine::AudioSource>();
    source.SetLoop(isLooping);
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.SetGroup(sfxGroup_);
    source.Play();
    sfxSources_.emplace_back(source);
    return source;
}

void AudioController::StopOneShot(const engine::ClipPtr& clip, float fadeTime) {
    for (const engine::Ref<engine::AudioSource>& source : sfxSources_) {
        if (!source || source->Clip() != clip) continue;
        engine::Tweens::Kill(*source);
        if (fadeTime == 0)
            source->SetVolume(0);
        else
            FadeVolume(*source, 0, fadeTime);
    }
}

void AudioController::Pause() {
    if (prevSource_) prevSource_->Pause();
    if (currSource_) currSource_->Pause();
    std::vector<engine::Ref<engine::AudioSource>> kept;
    // Paused effects leave sfxSources_ because PlayOneShotClip looks for free sources there; a
    // sound waiting to resume must not be handed to another clip.
    for (engine::Ref<engine::AudioSource>& source : sfxSources_) {
        if (source && source->IsPlaying()) {
            source->Pause();
            sfxPausedSources_.push_back(source);
        } else {
            kept.push_back(source);
        }
    }
    sfxSources_ = std::move(kept);
    isPaused_ = true;
}

void AudioController::UnPause() {
    if (prevSource_) prevSource_->UnPause();
    if (currSource_) currSource_->UnPause();
    for (engine::Ref<engine::AudioSource>& source : sfxPausedSources_) {
        if (source) source->UnPause();
        sfxSources_.push_back(source);
    }
    sfxPausedSources_.clear();
    isPaused_ = false;
}

void AudioController::StopOneShotClips() {
    for (const engine::Ref<engine::AudioSource>& source : sfxSources_)
        if (source) source->Stop();
}

void AudioController::StopAllAudio() {
    if (prevSource_) prevSource_->Stop();
    if (currSource_) currSource_->Stop();
    StopOneShotClips();
}

}  // namespace knickets
