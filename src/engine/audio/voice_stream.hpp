#pragma once
// A voice that plays music from its compressed file: a few short buffers decoded ahead of where it
// plays, each refilled as the device finishes with it, so a tune never sits in memory decoded whole.
// Private to the audio folder. Not thread-safe: the device serialises calls.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/ogg_decoder.hpp"

namespace engine {

class VoiceStream {
public:
    /// Frames per buffer, and how many are queued: about 0.7 s ahead at 48 kHz.
    static constexpr int64_t BUFFER_FRAMES = 8192;
    static constexpr int BUFFER_COUNT = 4;

    /// `source` is the OpenAL source it plays on; `frames` the clip's length.
    VoiceStream(unsigned source, std::shared_ptr<const std::vector<uint8_t>> bytes, int rate, int64_t frames);
    ~VoiceStream();
    VoiceStream(const VoiceStream&) = delete;
    VoiceStream& operator=(const VoiceStream&) = delete;

    /// False when the file cannot be read: the voice stays silent.
    bool Play(int64_t offset, bool loop);
    /// Refills the buffers that the device has played, and restarts a voice that ran dry before its end.
    void Pump();
    /// Stops, and returns the frame it had reached.
    int64_t Halt();
    int64_t Offset() const;
    bool Finished() const;
    void SetLoop(bool loop);
    void SetOffset(int64_t offset);

private:
    /// Decodes the next piece into `buffer` and queues it; false at the end of a tune that does not loop.
    bool Queue(unsigned buffer);
    void Unqueue();

    struct Piece {
        unsigned buffer;
        int64_t start;  // the clip's frame where it begins
        int64_t frames;
    };

    unsigned source_;
    OggStream stream_;
    int rate_;
    int64_t frames_;
    int format_;
    bool loop_ = false;
    bool ended_ = false;  // the last piece of a tune that does not loop is queued
    int64_t next_ = 0;    // the clip's frame that the next piece starts at
    std::vector<unsigned> buffers_;
    std::deque<Piece> queued_;  // oldest first, as the device plays them
    std::vector<int16_t> scratch_;
};

}  // namespace engine
