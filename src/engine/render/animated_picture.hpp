#pragma once
// Animated pictures (GIFs): the how-to pages, the advert's pictures, the cross-promotion clip, the shops'
// previews. The player shows one on the RawImage of its object and runs in real time, so it plays while
// the game is paused.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class GifFrames;

/// A GIF is kept as its file and decoded a frame at a time as it plays, and only the frame on show is on
/// the graphics card: a clip of two dozen full-screen frames would otherwise hold a hundred megabytes.
class AnimatedPicture {
public:
    int width = 0, height = 0;
    std::vector<float> seconds;  // how long each frame shows

    AnimatedPicture();
    ~AnimatedPicture();

    int FrameCount() const { return static_cast<int>(seconds.size()); }
    /// A copy of that frame's pixels (RGBA, top row first); an empty picture when it is out of range.
    Image FrameImage(int frame) const;
    /// That frame's pixels, held by the picture until another frame is asked for; null when out of range
    /// or the file breaks off before it. Asking for the frames in order is cheap; going back starts over.
    const Image* DecodedFrame(int frame) const;
    /// The bytes the picture holds now: its file and the frame being built, never every frame.
    size_t BytesHeld() const;

    /// An animated GIF (or a still picture, as one frame) by asset path; null and a reason when it is neither.
    static std::shared_ptr<AnimatedPicture> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AnimatedPicture> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    float Length() const;

private:
    static std::shared_ptr<AnimatedPicture> FromBytes(std::vector<uint8_t> bytes, std::string* error);

    // Reading a frame moves the decoder on, which is why a const picture may: one thread plays it.
    std::unique_ptr<GifFrames> frames_;
    Image still_;  // a picture that is not a GIF, as its only frame
};

class AnimatedPicturePlayer : public Component {
public:
    /// Asset path of the picture; Prepare() or Play() loads it.
    std::string path;
    /// Multiplies every frame's time: 2 plays at half speed.
    float frameTimeFactor = 1;
    bool loop = true;
    bool playOnEnable = true;

    Signal<> OnPrepared;
    /// The picture reached its last frame (once per loop).
    Signal<> OnFinished;
    Signal<const std::string&> OnFailed;

    bool Prepare();
    void Play();
    void Stop();
    /// Stops and lets go of the picture and the frame on the card; the image shows nothing until the next
    /// Prepare() or Play(), which reads the picture again. For a clip played seldom, such as an advert.
    void Release();
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int frame);
    void Upload();
    std::shared_ptr<AnimatedPicture> picture_;
    std::shared_ptr<Texture> texture_;  // the frame on show, refilled for the next
    int uploaded_ = -1;                 // the frame texture_ holds
    std::string loadedPath_;
    bool playing_ = false;
    int frame_ = 0;
    float shownFor_ = 0;
};

}  // namespace engine
