#pragma once
// Named groups of sounds that the game picks from at random ("ui/click" is group "click" of bank "ui").
// A bank is a shipped sheet, Banks/<name>.tsv, with one row per sound:
//   group  clip (asset path)  volume (multiplied into what the caller asks for)  approved (yes/no)
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace knickets {

struct AudioGroupClip {
    engine::ClipPtr clip;
    float volume = 1;
    /// Marked final by whoever made the sound; nothing at run time reads it.
    bool approved = false;
};

class AudioGroup {
public:
    explicit AudioGroup(std::string name) : name(std::move(name)) {}

    void AddClip(engine::ClipPtr clip, float volume, bool isFinal);
    /// Removes that very entry, the last one that is it; nothing when it is not in the group.
    void RemoveClip(const AudioGroupClip& entry);
    /// Lets the entries' clips drop their samples; they load again when played.
    void UnloadClips();

    std::string name;
    std::vector<AudioGroupClip> clips;
};

class QFAudioBank {
public:
    static constexpr const char* FOLDER = "Banks";

    /// The shipped bank of that name, or null when there is none or its name is not a plain word.
    static std::shared_ptr<QFAudioBank> LoadBank(const std::string& name);
    /// A bank from the text of its sheet; rows that cannot be read are logged and left out.
    static std::shared_ptr<QFAudioBank> FromSheet(const std::string& name, const std::string& text);

    /// A random entry of the first group of that name (exact, case-sensitive); null when it has none.
    const AudioGroupClip* GetRandomClip(const std::string& groupName);
    void UnloadBank();

    std::vector<AudioGroup> groups;
};

}  // namespace knickets
