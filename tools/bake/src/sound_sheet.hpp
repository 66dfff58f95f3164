#pragma once
// The tunes (content/tunes/tunes.tsv) and effects (content/sfx/effects.tsv), checked row by row.
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SoundRow {
    std::string name;              // Audio/<kind>/<name>.ogg
    std::filesystem::path source;  // an ABC file, or empty for a sox recipe
    std::string recipe;            // sox synthesis arguments, for an effect
    int bars = 0;                  // for a loop: its length, where the tail is folded back
    bool loop = false;
    std::string file;
    int line = 0;
};

std::vector<SoundRow> ReadTuneSheet(const std::filesystem::path& sheet);
std::vector<SoundRow> ReadEffectSheet(const std::filesystem::path& sheet);

}  // namespace bake
