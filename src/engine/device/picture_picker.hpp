#pragma once
// Picking a photo from the device's gallery, as a phone's pick-and-crop screen does: the app pauses
// while the gallery is up, and on the resume the caller hears the file of the picked picture, cropped
// to the shape it asked for (or an empty path when the player backed out). On the desktop the
// gallery is Gallery's folder, and the grid of pictures is a screen that drives this through Choose.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class PicturePicker {
public:
    using Answer = std::function<void(const std::string& file)>;

    virtual ~PicturePicker() = default;
    /// `aspect` is width / height of the crop; 0 keeps the picture's own shape. The answer comes on a
    /// later frame: a caller that may be gone by then checks a Ref to itself inside it.
    virtual void Open(float aspect, Answer answer) = 0;

    static PicturePicker& Service();
    static void SetService(std::unique_ptr<PicturePicker> service);
};

class DesktopPicturePicker : public PicturePicker, public Tracked {
public:
    static constexpr int MAX_SIDE = 2048;  // pixels: a photo is scaled down to this for the game
    static constexpr const char* PICKED_PREFIX = "picked-";

    void Open(float aspect, Answer answer) override;
    bool IsOpen() const { return open_; }
    /// What the grid shows: Gallery::Pictures().
    std::vector<std::string> Offered() const;
    /// The player picked `file`, which must be one of Offered(). False, with a reason, when it is not
    /// a picture in the gallery or cannot be cropped; the gallery then stays open.
    bool Choose(const std::string& file, std::string* error = nullptr);
    /// The player backed out.
    void Cancel();

private:
    void Finish(std::string file);

    bool open_ = false;
    bool closing_ = false;
    float aspect_ = 0;
    Answer answer_;
};

}  // namespace engine
