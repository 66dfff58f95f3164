#pragma once
// A picture with transparency from an ordinary camera: it draws the view twice, over black and over
// white, and what shows through differs between the two.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Camera;
}

namespace knickets {

class QFTransparentScreenShot {
public:
    /// `pixels` of the camera's target; a null camera is the main one.
    static engine::Image Capture(engine::Rect pixels, engine::Camera* camera = nullptr);
    static engine::Image CaptureScreenshot(engine::Camera* camera);
    /// Writes the whole view of the main camera as PNG; false, with the reason, when it cannot.
    static bool CaptureScreenshot(const std::string& fileName, std::string* error = nullptr);
    /// The pixels of the rectangle as the camera last drew them, top row first.
    static engine::Image CaptureView(engine::Camera& camera, engine::Rect pixels);

    static engine::Color GetColor(engine::Color overBlack, engine::Color overWhite);
    static float GetAlpha(float overBlack, float overWhite) { return overBlack + 1 - overWhite; }
};

}  // namespace knickets
