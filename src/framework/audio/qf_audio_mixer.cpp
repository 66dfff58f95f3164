/*
 * Translates parameter names into the engine's two mixer groups and passes levels straight
 * through, keeping no copy of its own. Reading and writing both resolve the name in GroupOf, so
 * they accept the same names.
 */
#include "framework/audio/qf_audio_mixer.hpp"

namespace knickets {

QFAudioMixer* QFAudioMixer::Load(const std::string& name) {
    // Shared by all callers and alive until the program ends; nobody may delete it.
    static QFAudioMixer mixer;
    return name == ASSET_NAME ? &mixer : nullptr;
}

std::vector<engine::MixerGroup*> QFAudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<engine::MixerGroup*> found;
    // Music is tested first, so it comes first when both names match.
    for (engine::MixerGroup* group : {&engine::AudioMixer::Music(), &engine::AudioMixer::SoundEffects()})
        if (group->Name().find(subPath) != std::string::npos) found.push_back(group);
    return found;
}

engine::MixerGroup* QFAudioMixer::GroupOf(const std::string& parameter) const {
    if (parameter == MUSIC_VOLUME) return &engine::AudioMixer::Music();
    if (parameter == SOUND_EFFECTS_VOLUME) return &engine::AudioMixer::SoundEffects();
    return nullptr;
}

bool QFAudioMixer::SetFloat(const std::string& parameter, float db) {
    engine::MixerGroup* group = GroupOf(parameter);
    if (!group) return false;
    group->SetVolumeDb(db);
    return true;
}

bool QFAudioMixer::GetFloat(const std::string& parameter, float& db) const {
    const engine::MixerGroup* group = GroupOf(parameter);
    // On failure `db` keeps the value the caller gave it.
    if (!group) return false;
    db = group->VolumeDb();
    return true;
}

}  // namespace knickets
