#pragma once
// Pictures read and decoded away from the game thread. A load is queued by the file's path; one worker
// thread, at a lower priority than the game's own, reads and decodes it and makes its smaller levels, and
// the game thread then sends it to the graphics card a band of rows at a time, all loads together within a
// small share of each frame, so that no frame carries a whole picture.
//
// The game thread never waits for the worker. Only a scripted run (the driver, the tests), whose frames
// follow no clock, is different: there a picture arrives a fixed number of frames after it was asked for,
// waiting for the worker if need be, so that the same input gives the same run.
//
// The worker holds only the load's own shared state, never its owner: an owner that goes away simply
// drops its load, and a picture no one wants any more is not decoded at all.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/sprite.hpp"

namespace engine {

namespace detail {
struct PictureJob;
}

class PictureLoad {
public:
    /// What all loads together send to the graphics card in one frame (at least one row is always sent).
    static constexpr size_t FRAME_UPLOAD_BYTES = 512 * 1024;
    /// In a scripted run, the frames from asking for a picture to its arrival.
    static constexpr int LOCKED_FRAMES = 3;

    PictureLoad() = default;
    ~PictureLoad();
    PictureLoad(PictureLoad&& other) noexcept = default;
    PictureLoad& operator=(PictureLoad&& other) noexcept;
    PictureLoad(const PictureLoad&) = delete;
    PictureLoad& operator=(const PictureLoad&) = delete;

    /// Queues the shipped picture at `path` ("Backgrounds/meadow"; ".png" may be left off). Its key is `path`.
    /// With `largestSide` above 0 it is halved until no side is longer (as Sprites::FindReduced does); the
    /// sprite's size is still the whole picture's.
    static PictureLoad Asset(const std::string& path, bool mipmaps = false, int largestSide = 0);
    /// Queues a picture file anywhere on disk (a photo from the gallery); its key is `file`.
    static PictureLoad File(const std::string& file, bool mipmaps = false);

    explicit operator bool() const { return static_cast<bool>(job_); }
    const std::string& Key() const;
    /// Sends the next rows, if this frame's share has room, and gives the picture once it is whole on the
    /// graphics card; null until then, and for a picture that could not be read or decoded.
    SpriteRef Poll();
    /// The picture could not be read or decoded; `Why` says what went wrong.
    bool Failed() const;
    std::string Why() const;
    /// Whole or failed: Poll will not change any more.
    bool Done() const;
    /// Drops the load: its picture is not decoded, or is let go.
    void Cancel();

    /// Moves the queued loads of `key` to the front of the queue: the worker takes them next. A load the
    /// worker has begun already is left as it is.
    static void Hurry(const std::string& key);
    /// Makes pictures arrive a fixed number of frames after they are asked for (scripted runs).
    static void SetFrameLocked(bool locked);
    static bool FrameLocked();
    /// Loads waiting for the worker or being decoded by it.
    static size_t Waiting();
    /// What pictures decoded and not yet sent hold: the worker keeps this bounded, going only so far ahead.
    static size_t DecodedBytes();

private:
    explicit PictureLoad(std::shared_ptr<detail::PictureJob> job) : job_(std::move(job)) {}
    static PictureLoad Queue(std::string key, std::string file, bool mipmaps, int largestSide);
    /// Decoded (or failed) and, in a scripted run, due.
    bool Arrived() const;
    std::shared_ptr<detail::PictureJob> job_;
    // The sending, on the game thread.
    std::shared_ptr<Texture> texture_;
    size_t level_ = 0;  // of the levels, and the row of it, to send next
    int row_ = 0;
    SpriteRef sprite_;
};

}  // namespace engine
