#pragma once
// Ogg Vorbis files in memory to 16-bit samples. Private to the audio folder. Both calls touch nothing
// but their own bytes, so a stream may be refilled beside the game.
#include <cstdint>
#include <memory>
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

/// Reads a file's samples a piece at a time, for music that is never decoded whole. It shares the file's
/// bytes with the clip, so a clip let go while it plays still plays to its end.
class OggStream {
public:
    explicit OggStream(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    bool Open() const;
    int Channels() const { return channels_; }
    /// Up to `frames` frames into `out` (room for frames * Channels() samples); fewer only at the end, 0 after it
    /// or when the file is damaged there.
    int64_t Read(int16_t* out, int64_t frames);
    /// The next Read starts at this frame.
    bool Seek(int64_t frame);

private:
    struct File;
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    std::unique_ptr<File> file_;
    int channels_ = 0;
};

}  // namespace engine
