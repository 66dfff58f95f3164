#pragma once
// Mixer groups: every source can be routed to one, and the group's level in dB scales it. Muting a
// group never stops its sources, so a track keeps its place and is heard again when unmuted.
#include <string>

namespace engine {

class MixerGroup {
public:
    static constexpr float MUTED_DB = -80.f;  // at or below this the group is silent
    static constexpr float MAX_DB = 20.f;

    explicit MixerGroup(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    float VolumeDb() const { return db_; }
    void SetVolumeDb(float db);
    /// Linear factor: 1 at 0 dB, exactly 0 when muted.
    float Gain() const;

private:
    std::string name_;
    float db_ = 0;
};

class AudioMixer {
public:
    /// "Music" and "SoundEffects"; null for any other name.
    static MixerGroup* Group(const std::string& name);
    static MixerGroup& Music();
    static MixerGroup& SoundEffects();
    /// Both groups back to 0 dB.
    static void Reset();
};

}  // namespace engine
