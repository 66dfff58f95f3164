#pragma once
// An older, simpler sound controller that lives in a scene: two looping music sources that swap at each
// new track, effect sources made as needed, and two on/off flags that are not saved. Its fades are tweens
// on game time.
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "framework/audio/qf_audio_mixer.hpp"

namespace knickets {

class AudioController : public engine::Component {
public:
    static constexpr float MUTE_CUTOFF_DB = -80.f;
    static constexpr float NO_MUTE_DB = 0.f;
    static constexpr const char* MUSIC_VOLUME_PARAM = "Music Volume";
    static constexpr const char* SOUND_EFFECT_VOLUME_PARAM = "Sound Effects Volume";

    /// The controller in the loaded scenes, looked up once and kept.
    static AudioController* Instance();

    /// Set in the scene; the game's mixer unless told otherwise. Read when the controller wakes.
    QFAudioMixer* mixer = QFAudioMixer::Load(QFAudioMixer::ASSET_NAME);

    bool isMusicOn() const { return musicOn_; }
    void isMusicOn(bool on);
    bool isSfxOn() const { return sfxOn_; }
    void isSfxOn(bool on);

    /// Moves the music to `clip`: the old track fades out while the new one fades in.
    void PlayClip(engine::ClipPtr clip, float fadeTime = 1, bool matchTime = false, bool loop = false,
                  float volume = 0.5f);
    /// With a fade the music only goes quiet; without one it stops and lets go of its clips.
    void StopAudio(float fadeTime = 1);
    /// Starts an effect on a free source. With `minOverlapTime`, the same clip started less than that long
    /// ago is not started again; its source is returned instead.
    engine::AudioSource& PlayOneShotClip(engine::ClipPtr clip, bool isLooping = false, float volume = 1,
                                         float minOverlapTime = 0);
    /// Silences every effect playing `clip`, over `fadeTime`; the sources go on playing.
    void StopOneShot(const engine::ClipPtr& clip, float fadeTime = 0);
    void Pause();
    void UnPause();
    void StopOneShotClips();
    void StopAllAudio();

    void Wake() override;
    void Start() override;

private:
    engine::MixerGroup* FirstGroup(const std::string& subPath) const;
    engine::AudioSource& MakeMusicSource(const std::string& name);
    static void FadeVolume(engine::AudioSource& source, float to, float seconds);

    static inline engine::Ref<AudioController> instance_;

    engine::Ref<engine::AudioSource> prevSource_;
    engine::Ref<engine::AudioSource> currSource_;
    std::vector<engine::Ref<engine::AudioSource>> sfxSources_;
    std::vector<engine::Ref<engine::AudioSource>> sfxPausedSources_;
    bool isPaused_ = false;
    engine::MixerGroup* musicGroup_ = nullptr;
    engine::MixerGroup* sfxGroup_ = nullptr;
    bool musicOn_ = true;
    bool sfxOn_ = true;
};

}  // namespace knickets
