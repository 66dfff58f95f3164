#pragma once
// A sound: 16-bit samples, mono or stereo, decoded from an .ogg asset. Its data can be released to
// save memory and comes back the next time it is played. A clip that cannot be found is null, and
// playing null is silence. Music is never decoded whole: it stays compressed and plays as a stream.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ogg_decoder.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class AudioClip : public Tracked {
public:
    /// The clip at an asset path ("Audio/Click.ogg", or "Audio/Click"), shared by everyone who asks. Null, and one
    /// logged line per path, when the file is missing or is not an Ogg Vorbis file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// A clip made in code; it keeps its samples, so releasing it does nothing.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int rate, int channels,
                                                  std::vector<int16_t> interleaved);

    ~AudioClip() override;

    const std::string& Name() const { return name_; }
    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    /// Frames, one sample per channel each.
    int64_t Frames() const { return frames_; }
    /// Seconds.
    float Length() const { return rate_ > 0 ? float(double(frames_) / rate_) : 0.f; }

    /// Longer than this, a clip from a file is streamed: its voice decodes it a few buffers ahead.
    static constexpr double LONG_CLIP_SECONDS = 4.0;

    /// Whether the sound can play: its samples (or, streamed, its file) are in memory, or on the device.
    bool Loaded();
    bool Streamed() const { return streamed_; }
    /// A streamed clip's file, shared with the voices that play it; null once released.
    const std::shared_ptr<const std::vector<uint8_t>>& Encoded() const { return encoded_; }
    /// Drops the samples and the device's copy; sources that play it again load it again.
    void Release();
    /// Releases every clip that nobody but the cache holds: a place's tunes and sounds would otherwise stay
    /// in memory, decoded, for the rest of the run. A place that wants one again reads it again.
    static void ReleaseUnused();
    /// Decodes again if released. False when the file has gone or is damaged.
    bool EnsureLoaded();
    /// Empty once a clip from a file is on the device, and always for a streamed one.
    const std::vector<int16_t>& Samples() const { return samples_; }

    /// The device's buffer for this clip, made on first use (0 with no device, or streamed). Audio only.
    unsigned DeviceBuffer();
    void DropDeviceBuffer();
    /// The buffer made so far, without making one.
    unsigned HeldBuffer() const { return buffer_; }

private:
    AudioClip() = default;
    bool Decode();

    std::string name_;
    std::string path_;  // empty for clips made in code
    int rate_ = 0;
    int channels_ = 0;
    int64_t frames_ = 0;
    bool loaded_ = false;
    bool failed_ = false;
    bool streamed_ = false;
    std::vector<int16_t> samples_;
    std::shared_ptr<const std::vector<uint8_t>> encoded_;
    unsigned buffer_ = 0;
    unsigned bufferDevice_ = 0;  // which opening of the device made buffer_
};

using ClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
