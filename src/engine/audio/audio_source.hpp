#pragma once
// A playing sound on an object. There are more sources than the device has voices: a source that
// plays holds a voice while one is free and otherwise keeps time on its own until one frees up, so
// a source stays valid, and keeps its place, for whoever holds on to it.
//  Paused counts as not playing; UnPause only continues a paused source, never a stopped one.
//  Play with no clip is legal and silent; a source that was just told to play is playing.
//  A one-shot that ran to its end is stopped. Sound runs in real time, whatever the time scale.
//  A disabled source (or one on an inactive object) is silent: disabling stops it, and Play does nothing.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    AudioSource();
    ~AudioSource() override;

    const ClipPtr& Clip() const { return clip_; }
    /// A new clip stops the source and rewinds it.
    void SetClip(ClipPtr clip);
    /// Linear, 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Speed and pitch together; 1 is as recorded.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    MixerGroup* Group() const { return group_; }
    void SetGroup(MixerGroup* group);
    /// Starts playing each time the source is enabled: ambience on an object that comes and goes.
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    /// Playback position in seconds and in frames of the clip.
    float Time() const;
    void SetTime(float seconds);
    int64_t TimeSamples() const;
    void SetTimeSamples(int64_t frame);

    /// From the start (or the position set since the last stop).
    void Play();
    /// A fresh start for a pooled source: clip, volume and loop as given, pitch 1, not muted, from the start.
    void Play(ClipPtr clip, float volume, bool loop);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    State PlayState() const { return state_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;

    float EffectiveGain() const;

    ClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    float pitch_ = 1;
    bool mute_ = false;
    MixerGroup* group_ = nullptr;
    bool playOnEnable_ = false;
    State state_ = State::Stopped;
    double position_ = 0;  // frames of the clip; the voice's own count is read while it plays
    int voice_ = -1;       // index into the device's voices, or -1 while it has none
    uint64_t playOrder_ = 0;
};

}  // namespace engine
