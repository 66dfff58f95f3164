#pragma once
// Picks a photo from the device's gallery for a custom background. The picked file is decoded into
// `loadedImage` and remembered, so the next visit shows it again; a file that is no picture changes
// nothing.
#include <memory>
#include <string>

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

    std::shared_ptr<engine::Texture> loadedImage;
    engine::Signal<> onImageLoaded;
};

}  // namespace knickets
