#pragma once
// Picks a photo from the device's gallery for a custom background. The picked file is decoded into
// `loadedImage` and remembered, so the next visit shows it again; a file that is no picture changes
// nothing. A photo can be large: it is decoded off the game thread, and `onImageLoaded` is raised a few
// frames after the pick, once it is whole.
#include <memory>
#include <string>

#include "engine/core/picture_load.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class CameraRollPicker : public engine::Component {
public:
    static constexpr const char* LAST_CAMERA_ROLL_PATH = "LAST_CAMERA_ROLL_PATH";
    static constexpr float CROP_ASPECT = 0;  // the picture keeps its own shape

    void ShowCameraRollPicker();
    void ImageSelected(const std::string& path);
    void CheckForPreviousImage();
    /// The last photo to arrive was picked by the child just now, not the one remembered from before.
    bool LastWasPicked() const { return lastWasPicked_; }

    std::shared_ptr<engine::Texture> loadedImage;
    engine::Signal<> onImageLoaded;

private:
    void Load(const std::string& path, bool picked);
    /// Looked at every frame until the photo has arrived or failed.
    void Arrive();

    engine::PictureLoad loading_;
    bool loadingPicked_ = false;
    bool lastWasPicked_ = false;
};

}  // namespace knickets
