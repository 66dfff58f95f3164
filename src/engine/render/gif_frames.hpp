#pragma once
// A GIF read one frame at a time. Each frame is drawn over the picture the ones before it left, so the
// reader keeps the file's bytes and the one picture being built, and never the frames themselves.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.hpp"

struct GifFileType;

namespace engine {

class GifFrames {
public:
    /// Reads the list of frames and their times without decoding any; null and a reason when the bytes
    /// are not a GIF with at least one frame.
    static std::unique_ptr<GifFrames> Open(std::vector<uint8_t> bytes, std::string* error = nullptr);
    ~GifFrames();
    GifFrames(const GifFrames&) = delete;
    GifFrames& operator=(const GifFrames&) = delete;

    int Width() const { return canvas_.width; }
    int Height() const { return canvas_.height; }
    /// How long each frame shows, in seconds.
    const std::vector<float>& Seconds() const { return seconds_; }

    /// The whole picture as `frame` leaves it (RGBA, top row first). Going on from the frame before is
    /// cheap; going back starts again from the first. Null when out of range or the file breaks off first.
    const Image* Frame(int frame);
    /// The bytes held now: the file, the picture and what the decoder keeps beside them.
    size_t BytesHeld() const;

private:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GifFrames(std::vector<uint8_t> bytes);
    static int Read(GifFileType* gif, uint8_t* into, int count);
    bool Reopen(std::string* error);
    bool ReadTimes(std::string* error);
    bool DecodeNext();
    bool DrawImage(int transparent);
    void Dispose();

    std::vector<uint8_t> bytes_;
    size_t readAt_ = 0;
    GifFileType* gif_ = nullptr;
    std::vector<float> seconds_;
    Image canvas_;
    Image beforeFrame_;  // what a frame that asks to be undone covered; only such frames fill it
    std::vector<uint8_t> row_;
    int decoded_ = -1;                                // the frame that canvas_ shows; -1 before the first
    int brokenAt_ = std::numeric_limits<int>::max();  // the first frame that could not be decoded
    int disposal_ = 0;                                // how the last frame drawn is to be cleared before the next
    Area drawn_;
};

}  // namespace engine
