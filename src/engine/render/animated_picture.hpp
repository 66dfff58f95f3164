#pragma once
// Animated pictures (GIFs): the how-to pages, the advert's pictures, the cross-promotion clip. The
// player shows one on the RawImage of its object and runs in real time, so it plays while the game
// is paused.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The frames stay packed on the CPU and only the one shown is on the graphics card: a clip of two dozen
/// full-screen frames would otherwise hold a hundred megabytes for a few seconds of play.
struct AnimatedPicture {
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> packedFrames;  // RGBA, top row first, packed
    std::vector<float> seconds;                      // how long each frame shows

    int FrameCount() const { return static_cast<int>(packedFrames.size()); }
    /// That frame's pixels; an empty picture when it is out of range.
    Image FrameImage(int frame) const;

    /// An animated GIF (or a still picture, as one frame) by asset path; null and a reason when it is neither.
    static std::shared_ptr<AnimatedPicture> Load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AnimatedPicture> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    float Length() const;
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
