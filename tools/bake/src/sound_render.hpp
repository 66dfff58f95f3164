#pragma once
// Tunes and effects rendered to Ogg: ABC through abc2midi and FluidSynth, or a sox recipe; then level,
// loop and encode.
#include <filesystem>
#include <string>
#include <vector>

#include "sound_sheet.hpp"

namespace bake {

struct Audio {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;  // interleaved, -1..1
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

Audio ReadWav(const std::filesystem::path& file);
void WriteWav(const Audio& audio, const std::filesystem::path& file);

struct Levels {
    double peakDb = -120;
    double rmsDb = -120;
};
Levels Measure(const Audio& audio);

/// Scales to a common loudness without letting a peak pass the ceiling.
void Level(Audio& audio);
/// Cuts the audio to `frames` and adds what rang on past the end back onto the start, so a loop joins smoothly.
void FoldTail(Audio& audio, size_t frames);
/// The length of `bars` bars, in seconds, from the ABC file's metre (M:) and tempo (Q:).
double BarsSeconds(const std::string& abc, int bars);

/// Stops at the first fault abc2midi reported in `output` about the ABC file `source`, with its line.
void CheckAbcMessages(const std::string& output, const std::filesystem::path& source);

/// Renders one tune or effect to Ogg at `out`; scratch files go in `scratch`. Returns its levels.
Levels BakeSound(const SoundRow& desc, const std::filesystem::path& soundFont, const std::filesystem::path& out,
                 const std::filesystem::path& scratch);

}  // namespace bake
