#pragma once
// Moving pictures (GIF): every frame with how long it shows, and an interface graphic that loops
// one in real time, so it keeps moving while the game is paused.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

struct AnimatedImage {
    std::vector<Image> frames;
    std::vector<float> seconds;  // how long each frame shows

    /// Every frame of a GIF (a still picture gives one frame); nullopt and a reason when the bytes are no picture.
    static std::optional<AnimatedImage> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

class AnimatedPicture : public Graphic {
public:
    /// An asset path; ".gif" may be left off.
    std::string fileName;
    /// Multiplies every frame's time: 2 plays at half speed.
    float frameTimeFactor = 1;
    bool loop = true;

    /// Loads `fileName` and starts from its first frame. False (logged) when it is missing or damaged.
    bool Initialise();
    bool IsLoaded() const { return !frames_.empty(); }
    int Frame() const { return frame_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    /// The picture's own size in pixels.
    Vec2 NativeSize() const;

    void Update() override;
    void Populate(UiMesh& mesh) override;

private:
    std::vector<std::shared_ptr<Texture>> frames_;
    std::vector<float> seconds_;
    int frame_ = 0;
    float shown_ = 0;
};

}  // namespace engine
