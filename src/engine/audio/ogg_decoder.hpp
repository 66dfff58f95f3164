#pragma once
// Ogg Vorbis files in memory to 16-bit samples. Private to the audio folder. Both calls touch nothing
// but their own bytes, so long pieces decode on a worker thread.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A file's header; `error` says what is wrong with the file ("is not an Ogg Vorbis file").
struct OggInfo {
    std::string error;
    int rate = 0;
    int channels = 0;
    int64_t frames = 0;
};

/// Interleaved 16-bit samples in the machine's own byte order.
struct OggDecoded {
    std::string error;
    std::vector<int16_t> samples;
};

OggInfo ProbeOgg(const std::vector<uint8_t>& bytes);
OggDecoded DecodeOgg(std::vector<uint8_t> bytes);

}  // namespace engine
