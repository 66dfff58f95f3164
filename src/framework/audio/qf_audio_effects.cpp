// Sound effects: the repeat window, the pool of sources, and plays by bank name.
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "framework/audio/qf_audio_extensions.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/singleton/coroutine_helper.hpp"

namespace knickets {

// True when the clip's last start is at least minOverlapTime seconds back. Started at 10.0 with a
// window of 0.1, it is refused at 10.05 (10.0 > 9.95) and allowed at 10.2. Real time is used, so
// the window doesn't follow game time.
bool QFAudioManager::CanPlayClip(const engine::ClipPtr& clip, float minOverlapTime) {
    if (!clip) return false;
    const auto found = clipLastPlayTimes_.find(clip);
    if (found == clipLastPlayTimes_.end()) return true;
    return found->second <= engine::Time::RealNowPrecise() - double(minOverlapTime);
}

// Stamps the time only when the answer is yes, so refused attempts don't prolong the window. A yes
// counts as a start; use CanPlayClip just to ask.
bool QFAudioManager::WillPlayClip(const engine::ClipPtr& clip, float minOverlapTime) {
    if (!CanPlayClip(clip, minOverlapTime)) return false;
    clipLastPlayTimes_[clip] = engine::Time::RealNowPrecise();
    return true;
}

engine::AudioSource& QFAudioManager::GetFreeAudioSource() {
    Init();
    // A source without a clip, or one that isn't playing, is free. When none is, the pool grows by
    // one child object and the new source stays in it for reuse.
    for (const engine::Ref<engine::AudioSource>& source : audioSources_)
        if (source && (!source->Clip() || !source->IsPlaying())) return *source;
    engine::Object& host = instance_->Host().AddChild("AudioSource");
    auto& source = host.Add<engine::AudioSource>();
    source.SetGroup(soundEffectsMixerGroup_);
    audioSources_.emplace_back(source);
    return source;
}

engine::Ref<engine::AudioSource> QFAudioManager::Play(engine::ClipPtr clip, bool loop, float volume,
                                                      float minDoubleUpTime, engine::Vec3 position) {
    Init();
    // Asked before a source is fetched, so a refused sound neither grows the pool nor disturbs a
    // source. The caller gets an empty reference and must check it.
    if (!WillPlayClip(clip, minDoubleUpTime)) return {};
    engine::AudioSource& source = GetFreeAudioSource();
    // Whoever had this source last may have left a fade on it (a resume, a stop) or switched it off; none
    // of that may reach the new sound.
    QFAudioExtensions::StopFade(source);
    source.Host().SetActive(true);
    source.SetEnabled(true);
    source.SetGroup(soundEffectsMixerGroup_);
    source.Host().transform.SetPosition(position);
    source.Play(std::move(clip), volume, loop);
    return source;
}

engine::Ref<engine::AudioSource> QFAudioManager::Play(const std::string& clipName, const std::string& bankName,
                                                      bool loop, float volume, float minDoubleUpTime,
                                                      engine::Vec3 position) {
    Init();
    const AudioGroupClip* entry = BankEntry(clipName, bankName);
    if (!entry) return {};
    // The entry's volume scales the caller's: 0.5 in the sheet and 0.8 asked for play at 0.4. The
    // repeat window belongs to the chosen clip and not to the name, so two different picks from
    // one group can start close together.
    return Play(entry->clip, loop, entry->volume * volume, minDoubleUpTime, position);
}

void QFAudioManager::PlayDelayed(engine::ClipPtr clip, float delay, bool loop, float volume, float minDoubleUpTime,
                                 engine::Vec3 position) {
    Init();
    CoroutineHelper::Instance().StartRoutine(
        PlayDelayedRoutine(std::move(clip), delay, loop, volume, minDoubleUpTime, position));
}

// The parameters are taken by value because the routine outlives the call to PlayDelayed;
// references to the caller's variables could dangle by the time the wait ends.
engine::Routine QFAudioManager::PlayDelayedRoutine(engine::ClipPtr clip, float delay, bool loop, float volume,
                                                   float minDoubleUpTime, engine::Vec3 position) {
    co_await engine::wait::Seconds{delay};
    // The repeat window is checked here, when the wait is over, and not when the delayed play was
    // asked for.
    Play(std::move(clip), loop, volume, minDoubleUpTime, position);
}

}  // namespace knickets
