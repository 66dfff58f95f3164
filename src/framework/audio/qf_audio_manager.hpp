#pragma once
// Every sound of the game goes through here. Music plays on two channels that take turns, with a fade at
// each change of track; effects play on a pool of sources that only grows, so a caller may keep the
// source it was given and go on changing it. Two saved switches mute music and effects at the mixer,
// never by stopping a sound. Fades and track changes run in real time, so they go on while the game
// is frozen; only PlayDelayed waits on game time.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "framework/audio/qf_audio_bank.hpp"
#include "framework/audio/qf_audio_mixer.hpp"
#include "framework/observable/observable_pref.hpp"

namespace knickets {

/// A source and the volume it goes back to when resumed.
struct PausedAudio {
    engine::Ref<engine::AudioSource> audioSource;
    float startVolume = 1;
};

class QFAudioManager : public engine::Component {
public:
    static constexpr float MUTE_VOLUME = -80.f;  // dB
    static constexpr float PLAYING_VOLUME = 0.f;
    static constexpr const char* MUSIC_SAVE_KEY = "QF_MusicEnabled";
    static constexpr const char* SOUNDEFFECTS_SAVE_KEY = "QF_SoundEffectsEnabled";

    enum class FadeTypes { FadeOutFadeIn = 0, CrossFade = 1 };

    /// Makes the service once, on its own object that outlives every scene; later calls return at once.
    static void Init();

    static Observable<bool>& MusicEnabled();
    static Observable<bool>& SoundEffectsEnabled();

    /// Changes the track, or only moves the playing track to `volume` when it is already the one playing.
    static void PlayMusic(engine::ClipPtr clip, float fadeTime, float volume = 1, bool loop = true,
                          FadeTypes fadeType = FadeTypes::FadeOutFadeIn);
    /// The same with a random sound of group `musicName` in bank `bankName`.
    static void PlayMusic(const std::string& musicName, const std::string& bankName, float fadeTime, float volume = 1,
                          bool loop = true, FadeTypes fadeType = FadeTypes::FadeOutFadeIn);

    /// Starts an effect and returns its source; empty when there is no clip or it repeats too soon
    /// (within `minDoubleUpTime` real seconds of its last start; 0 or less never refuses).
    static engine::Ref<engine::AudioSource> Play(engine::ClipPtr clip, bool loop = false, float volume = 1,
                                                 float minDoubleUpTime = -1, engine::Vec3 position = {});
    static engine::Ref<engine::AudioSource> Play(const std::string& clipName, const std::string& bankName,
                                                 bool loop = false, float volume = 1, float minDoubleUpTime = -1,
                                                 engine::Vec3 position = {});
    /// Play, after `delay` seconds of game time.
    static void PlayDelayed(engine::ClipPtr clip, float delay, bool loop = false, float volume = 1,
                            float minDoubleUpTime = -1, engine::Vec3 position = {});

    static bool CanPlayClip(const engine::ClipPtr& clip, float minOverlapTime);
    /// CanPlayClip, and when it may, notes now as the clip's last start.
    static bool WillPlayClip(const engine::ClipPtr& clip, float minOverlapTime);
    /// The first effect source that is free, or a new one.
    static engine::AudioSource& GetFreeAudioSource();

    static void PauseAll(float fadeTime = 0);
    static void ResumeAll(float fadeTime = 0);
    static void StopAll(float fadeTime = 0);
    static void PauseMusic(float fadeTime = 0);
    static void ResumeMusic(float fadeTime = 0);
    static void StopMusic(float fadeTime = 0);
    /// Effects pause at once; the fade time is there to match the others.
    static void PauseSounds(float fadeTime = 0);
    static void ResumeSounds(float fadeTime = 0);
    static void StopSounds(float fadeTime = 0);

    /// Lets the clips of idle effect sources drop their samples.
    static void UnloadUnusedAudio();
    /// Drops a loaded bank's samples and forgets it, so that its name is looked up again.
    static void UnloadBank(const std::string& bankName);

    static void OnMusicEnabledChanged();
    static void OnSoundEffectEnabledChanged();

    static engine::AudioSource& MusicChannel1();
    static engine::AudioSource& MusicChannel2();
    static engine::AudioSource& CurrentMusicSource();

    void Start() override;

private:
    static engine::Routine FadeMusicRoutine(engine::Ref<engine::AudioSource> previous,
                                            engine::Ref<engine::AudioSource> current, float fadeTime, float volume,
                                            FadeTypes fadeType);
    static engine::Routine PlayDelayedRoutine(engine::ClipPtr clip, float delay, bool loop, float volume,
                                              float minDoubleUpTime, engine::Vec3 position);
    static std::shared_ptr<QFAudioBank> Bank(const std::string& bankName);
    /// A random entry of the group, or null after logging what was missing.
    static const AudioGroupClip* BankEntry(const std::string& groupName, const std::string& bankName);
    static PausedAudio& PausedOf(const engine::AudioSource& channel);

    static inline engine::Ref<QFAudioManager> instance_;
    static inline QFAudioMixer* audioMixer_ = nullptr;
    static inline engine::Ref<engine::AudioSource> musicChannel1_;
    static inline engine::Ref<engine::AudioSource> musicChannel2_;
    static inline engine::MixerGroup* musicMixerGroup_ = nullptr;
    static inline engine::MixerGroup* soundEffectsMixerGroup_ = nullptr;
    static inline PausedAudio musicPaused1_;
    static inline PausedAudio musicPaused2_;
    static inline std::unique_ptr<ObservablePrefBool> musicEnabled_;
    static inline std::unique_ptr<ObservablePrefBool> soundEnabled_;
    static inline engine::Ref<engine::AudioSource> currentMusicSource_;
    static inline engine::RoutineHandle musicFadeRoutine_;
    /// The effect pool: every effect source that is not paused.
    static inline std::vector<engine::Ref<engine::AudioSource>> audioSources_;
    static inline std::vector<PausedAudio> pausedSources_;
    /// Real seconds since start at which each clip's last allowed effect began.
    static inline std::unordered_map<engine::ClipPtr, double> clipLastPlayTimes_;
    /// Banks looked up so far; a name that found nothing maps to null and is not looked up again.
    static inline std::map<std::string, std::shared_ptr<QFAudioBank>> audioBanks_;
};

}  // namespace knickets
