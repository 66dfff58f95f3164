/*
 * Renders one sound by running external tools over scratch files, then finishes the samples in
 * memory. An ABC tune goes through MIDI to WAV, while a recipe is synthesised straight to WAV. The
 * WAV is read back, folded into a loop or faded at its end, levelled, written again and encoded to
 * Ogg. The order matters: levelling comes last because folding adds samples together and can raise
 * the peaks.
 */
#include "sound_render.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bake_error.hpp"
#include "external_tool.hpp"

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr double TARGET_RMS_DB = -20;  // every tune and effect sits at this loudness...
constexpr double CEILING_DB = -1;      // ...unless a peak would pass this
constexpr double TAIL_FADE_SECONDS = 0.04;
constexpr int RATE = 44100;

// Converts an amplitude to decibels, so 0.5 gives about -6. The floor of -120 keeps the logarithm
// away from zero and doubles as the mark of silence.
double Db(double v) {
    return v > 1e-6 ? 20 * std::log10(v) : -120;
}

// Copying the bytes avoids a misaligned read. They are taken in the machine's own order, which
// matches WAV on a little-endian host.
uint32_t U32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t U16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits on whitespace alone. Quotes have no meaning here, so a recipe argument cannot contain a
// space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Walks backwards from the last frame, which gets gain 0, and rises linearly to almost 1 at the
// start of the fade. At 44100 Hz, 0.04 seconds is 1764 frames; a shorter sound is faded over its
// whole length.
void FadeEnd(Audio& audio, double seconds) {
    const size_t frames = std::min(audio.Frames(), static_cast<size_t>(seconds * audio.rate));
    for (size_t i = 0; i < frames; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(frames);
        const size_t frame = audio.Frames() - 1 - i;
        for (int c = 0; c < audio.channels; ++c) audio.samples[frame * audio.channels + c] *= g;
    }
}
}  // namespace

void CheckAbcMessages(const std::string& output, const fs::path& source) {
    // abc2midi writes a tune even from a faulty file, saying "Warning in line-char 6-13 : Bar 1 has ...". A bar of
    // the wrong length would put a loop out of step, so any of these stops the bake at that line.
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        int row = 0, column = 0;
        char kind[16] = {};
        // All three conversions must succeed, so other output from the tool is passed over. The
        // width 15 leaves room for the terminator in the 16-byte buffer. For "line-char 6-13" the
        // row reported is 6.
        if (std::sscanf(line.c_str(), "%15s in line-char %d-%d", kind, &row, &column) == 3) {
            const size_t colon = line.find(" : ");
            Fail(source.string(), row, colon == std::string::npos ? line : line.substr(colon + 3));
        }
    }
}

Audio ReadWav(const fs::path& file) {
    const std::string bytes = ReadAll(file);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw BakeError(file.string() + ": not a WAV file");
    Audio audio;
    int bits = 0;
    // Walks the chunks after the 12-byte RIFF header, each an id, a length and a body. Unknown
    // chunks are stepped over.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = U32(&bytes[at + 4]);
        const char* body = &bytes[at + 8];
        if (id == "fmt ") {
            audio.channels = U16(body + 2);
            audio.rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (id == "data") {
            // The bit depth is still 0 until a format chunk has been read, so a data chunk that
            // comes first is rejected here too.
            if (bits != 16) throw BakeError(file.string() + ": only 16-bit WAV is read");
            // The stated length is capped at the bytes really present, so a cut-off file yields
            // the samples it has.
            const size_t count = std::min(size, bytes.size() - at - 8) / 2;
            audio.samples.resize(count);
            for (size_t i = 0; i < count; ++i) audio.samples[i] = static_cast<int16_t>(U16(body + 2 * i)) / 32768.f;
        }
        // Chunks are padded to an even length: one of 5 bytes advances the position by 8 + 5 + 1 =
        // 14.
        at += 8 + size + (size & 1);
    }
    return audio;
}

// Writes a plain 16-bit PCM file, the one depth that the reader accepts.
void WriteWav(const Audio& audio, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t data = static_cast<uint32_t>(audio.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF length leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(audio.channels));
    u32(static_cast<uint32_t>(audio.rate));
    u32(static_cast<uint32_t>(audio.rate * audio.channels * 2));
    u16(static_cast<uint16_t>(audio.channels * 2));
    u16(16);
    out.write("data", 4);
    u32(data);
    for (const float s : audio.samples) {
        // Clamping comes before the conversion because a sample beyond full scale would not fit in
        // 16 bits.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
}

// Takes the peak and RMS over all channels together. Empty audio gets the default levels, which
// avoids dividing by zero.
Levels Measure(const Audio& audio) {
    double peak = 0, sum = 0;
    for (const float s : audio.samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        sum += static_cast<double>(s) * s;
    }
    if (audio.samples.empty()) return {};
    return {Db(peak), Db(std::sqrt(sum / static_cast<double>(audio.samples.size())))};
}

void Level(Audio& audio) {
    const Levels now = Measure(audio);
    // Silence is left alone, as its measured level would otherwise call for an enormous gain.
    if (now.peakDb <= -120) return;
    // The smaller gain wins. With RMS at -30 dB and a peak at -6 dB, the target asks for +10 but
    // the ceiling allows +5, so the sound ends at -25 dB RMS.
    const double gainDb = std::min(TARGET_RMS_DB - now.rmsDb, CEILING_DB - now.peakDb);
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& s : audio.samples) s *= gain;
}

// Adds each sample past the end to the same channel and position of the loop, however many laps
// later it falls. With 100 stereo frames, sample 450 is frame 225, on lap 2, and lands on 450 -
// 400 = 50. The frame count must be at least 1, since the lap is found by dividing by it.
void FoldTail(Audio& audio, size_t frames) {
    const size_t channels = static_cast<size_t>(audio.channels);
    if (audio.Frames() < frames) audio.samples.resize(frames * channels, 0.f);  // a short render: pad with quiet
    for (size_t i = frames * channels; i < audio.samples.size(); ++i)
        audio.samples[i - frames * channels * ((i / channels) / frames)] += audio.samples[i];
    audio.samples.resize(frames * channels);
}

// Divides the bar length by the beat length to get beats, then applies the tempo. Eight bars of
// "M:6/8" at "Q:3/8=60" are 8 * 0.75 / 0.375 = 16 beats, or 16 seconds. A field in another form
// leaves the current value, and tempo or metre changes after the header are not counted.
double BarsSeconds(const std::string& abc, int bars) {
    double meter = 1.0, beat = 0.25, bpm = 120;
    std::istringstream in(abc);
    for (std::string line; std::getline(in, line);) {
        // Header fields: "M:6/8" and "Q:3/8=60"; "M:C" is common time, the default here.
        int a = 0, b = 0, c = 0;
        if (std::sscanf(line.c_str(), "M:%d/%d", &a, &b) == 2 && a > 0 && b > 0) meter = double(a) / b;
        if (std::sscanf(line.c_str(), "Q:%d/%d=%d", &a, &b, &c) == 3 && a > 0 && b > 0 && c > 0) {
            beat = double(a) / b;
            bpm = c;
        }
        if (line.rfind("K:", 0) == 0) break;  // the header ends with the key
    }
    return bars * meter / beat * 60 / bpm;
}

Levels BakeSound(const SoundRow& desc, const fs::path& soundFont, const fs::path& out, const fs::path& scratch) {
    fs::create_directories(scratch);
    const std::string what = desc.file + ":" + std::to_string(desc.line) + ": " + desc.name;
    const fs::path mid = scratch / (desc.name + ".mid");
    const fs::path raw = scratch / (desc.name + ".raw.wav");
    const fs::path wav = scratch / (desc.name + ".wav");
    if (!desc.source.empty()) {
        CheckAbcMessages(RunTool({"abc2midi", desc.source.string(), "-o", mid.string(), "-silent"}, what), desc.source);
        if (!fs::exists(mid)) throw BakeError(what + ": abc2midi wrote no tune");
        RunTool({"fluidsynth", "-ni", "-q", "-g", "0.7", "-r", std::to_string(RATE), "-F", raw.string(),
                 soundFont.string(), mid.string()},
                what);
    } else {
        // The recipe's words follow the output name because sox expects its effects there; "-n"
        // means there is no input file.
        std::vector<std::string> argv = {"sox", "-n", "-r", std::to_string(RATE), "-c", "2", "-b", "16", raw.string()};
        for (std::string& word : Words(desc.recipe)) argv.push_back(std::move(word));
        RunTool(argv, what);
    }
    // The silence effect trims only the start, so the sound is reversed, trimmed again and turned
    // back to trim its end. A loop is copied untrimmed, because its length must match its bars.
    if (!desc.loop) {
        // Effects and stings start at once and stop when they are done.
        RunTool({"sox", raw.string(), "-b", "16", wav.string(), "silence", "1", "0.002", "0.1%", "reverse", "silence",
                 "1", "0.002", "0.1%", "reverse"},
                what);
    } else {
        fs::copy_file(raw, wav, fs::copy_options::overwrite_existing);
    }
    Audio audio = ReadWav(wav);
    if (audio.samples.empty()) throw BakeError(what + ": rendered silence");
    if (desc.loop) {
        // A loop needs an ABC source for its metre and tempo. The sheet readers ensure this, as
        // they set the loop flag only for tunes.
        FoldTail(audio, static_cast<size_t>(std::lround(BarsSeconds(ReadAll(desc.source), desc.bars) * audio.rate)));
    } else {
        FadeEnd(audio, TAIL_FADE_SECONDS);
    }
    Level(audio);
    WriteWav(audio, wav);
    fs::create_directories(out.parent_path());
    // Encoding goes to a side file that is renamed when complete, so a failed encode leaves no
    // half-written file under the final name.
    RunTool({"oggenc", "-Q", "-q", "4", "-o", out.string() + ".part", wav.string()}, what);
    fs::rename(out.string() + ".part", out);
    // A recipe makes no MIDI file, and removing a missing file is not an error. If an earlier step
    // throws, the scratch files stay behind.
    for (const fs::path& f : {mid, raw, wav}) fs::remove(f);
    // These are the levels of the samples before Ogg encoding.
    return Measure(audio);
}

}  // namespace bake
