/*
 * Keeps a sound's state and position whether or not a device voice is playing it. The level, pitch
 * and loop setters store their value first and pass it on only while a voice is held, so a source
 * without one loses no change. Play and UnPause mark the source playing, then ask Audio for a
 * voice; Pause and Stop hand it back. With a voice, the device's offset is the current position;
 * without one, position_ is.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_device.hpp"

namespace engine {

namespace {
// Grows at each Play and UnPause, so a higher playOrder_ means a more recent start or resume.
uint64_t sourcePlayCount = 0;
}

AudioSource::AudioSource() {
    Audio::Add(*this);
}
AudioSource::~AudioSource() {
    Audio::Remove(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Audio::Unbind(*this);
}

void AudioSource::SetClip(ClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (voice_ >= 0) AudioDevice::SetGain(voice_, EffectiveGain());
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_ >= 0) AudioDevice::SetLoop(voice_, loop);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? pitch : 1.f;
    if (voice_ >= 0) AudioDevice::SetPitch(voice_, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ >= 0) AudioDevice::SetGain(voice_, EffectiveGain());
}

void AudioSource::SetGroup(MixerGroup* group) {
    group_ = group;
    if (voice_ >= 0) AudioDevice::SetGain(voice_, EffectiveGain());
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0.f;
    // Volume 0.5 in a group at -20 dB gives 0.05.
    return volume_ * (group_ ? group_->Gain() : 1.f);
}

int64_t AudioSource::TimeSamples() const {
    if (voice_ >= 0) return AudioDevice::Offset(voice_);
    return int64_t(position_);
}

void AudioSource::SetTimeSamples(int64_t frame) {
    // The last valid frame: a 100-frame clip takes 0 to 99, and having no clip allows only 0.
    const int64_t last = clip_ ? std::max<int64_t>(clip_->Frames() - 1, 0) : 0;
    position_ = double(std::clamp<int64_t>(frame, 0, last));
    if (voice_ >= 0) AudioDevice::SetOffset(voice_, int64_t(position_));
}

float AudioSource::Time() const {
    if (!clip_ || clip_->Rate() <= 0) return 0.f;
    return float(double(TimeSamples()) / clip_->Rate());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    SetTimeSamples(int64_t(std::llround(double(seconds) * clip_->Rate())));
}

void AudioSource::Play() {
    // No clip, or switched off: nothing plays, and the source stays stopped and free for the next caller.
    if (!clip_ || !ActiveAndEnabled()) {
        Stop();
        return;
    }
    if (voice_ >= 0) Audio::Unbind(*this);
    // A stopped source keeps a position set beforehand; a playing or paused one starts over. This
    // must follow Unbind, which leaves the frame reached in position_.
    if (state_ != State::Stopped) position_ = 0;
    state_ = State::Playing;
    playOrder_ = ++sourcePlayCount;
    Audio::Bind(*this, true);
}

void AudioSource::Play(ClipPtr clip, float volume, bool loop) {
    Stop();
    clip_ = std::move(clip);
    SetVolume(volume);
    loop_ = loop;
    pitch_ = 1;
    mute_ = false;
    position_ = 0;
    Play();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    Audio::Unbind(*this);  // keeps the exact frame it had reached
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    playOrder_ = ++sourcePlayCount;
    Audio::Bind(*this, true);
}

void AudioSource::Stop() {
    Audio::Unbind(*this);
    state_ = State::Stopped;
    // Cleared after Unbind, which would otherwise put the reached frame back.
    position_ = 0;
}

}  // namespace engine
