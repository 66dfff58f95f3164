#pragma once
// The game's mixer: the engine's two groups, and the levels that the sound switches write, in dB, by name.
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.hpp"

namespace knickets {

class QFAudioMixer {
public:
    static constexpr const char* ASSET_NAME = "QF_AudioMixer";
    static constexpr const char* MUSIC_VOLUME = "Music Volume";
    static constexpr const char* SOUND_EFFECTS_VOLUME = "Sound Effects Volume";

    /// The mixer of that name, or null.
    static QFAudioMixer* Load(const std::string& name);

    /// The groups whose name contains `subPath`, in the mixer's order.
    std::vector<engine::MixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    /// Sets a named level in dB; false for a name the mixer does not have.
    bool SetFloat(const std::string& parameter, float db);
    bool GetFloat(const std::string& parameter, float& db) const;

private:
    engine::MixerGroup* GroupOf(const std::string& parameter) const;
};

}  // namespace knickets
