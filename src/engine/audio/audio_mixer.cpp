/*
 * Holds two shared volume groups; a new level is clamped in dB, then Audio passes it on to voices
 * already sounding.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.hpp"

namespace engine {

void MixerGroup::SetVolumeDb(float db) {
    // NaN or infinity mutes the group; 30 dB becomes 20.
    db_ = std::clamp(std::isfinite(db) ? db : MUTED_DB, MUTED_DB, MAX_DB);
    Audio::ApplyLevels();
}

float MixerGroup::Gain() const {
    // The formula alone would still give 0.0001 at -80 dB; -20 dB gives 0.1.
    return db_ <= MUTED_DB ? 0.f : std::pow(10.f, db_ / 20.f);
}

MixerGroup& AudioMixer::Music() {
    static MixerGroup group("Music");
    return group;
}

MixerGroup& AudioMixer::SoundEffects() {
    static MixerGroup group("SoundEffects");
    return group;
}

MixerGroup* AudioMixer::Group(const std::string& name) {
    if (name == Music().Name()) return &Music();
    if (name == SoundEffects().Name()) return &SoundEffects();
    return nullptr;
}

void AudioMixer::Reset() {
    Music().SetVolumeDb(0);
    SoundEffects().SetVolumeDb(0);
}

}  // namespace engine
