#include "framework/capture/transparent_screen_shot.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"

namespace knickets {

using namespace engine;

namespace {
constexpr float SAME_COLOUR = 1e-10f;  // squared distance under which two colours count as one

bool IsClear(Color c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < SAME_COLOUR;
}
}  // namespace

Color QFTransparentScreenShot::GetColor(Color overBlack, Color overWhite) {
    const float alpha = GetAlpha(overBlack.r, overWhite.r);
    if (alpha <= 0) return Color{0, 0, 0, 0};
    return Color{overBlack.r / alpha, overBlack.g / alpha, overBlack.b / alpha, alpha};
}

Image QFTransparentScreenShot::CaptureView(Camera& camera, Rect pixels) {
    const Image whole = camera.Capture(true);
    const int x0 = std::clamp(static_cast<int>(pixels.x), 0, whole.width);
    const int w = std::clamp(static_cast<int>(pixels.width), 0, whole.width - x0);
    const int h = std::clamp(static_cast<int>(pixels.height), 0, whole.height);
    // The rectangle counts from the bottom, the picture's rows from the top.
    const int y0 = std::clamp(whole.height - static_cast<int>(pixels.y) - h, 0, whole.height - h);
    Image part(std::max(w, 1), std::max(h, 1));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) part.Set(x, y, whole.At(x0 + x, y0 + y));
    return part;
}

Image QFTransparentScreenShot::Capture(Rect pixels, Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return Image(1, 1);
    const Camera::Clear clear = camera->clearFlags;
    const Color background = camera->backgroundColor;
    camera->clearFlags = Camera::Clear::SolidColor;
    camera->backgroundColor = Color{0, 0, 0, 1};
    const Image overBlack = CaptureView(*camera, pixels);
    camera->backgroundColor = Color{1, 1, 1, 1};
    Image overWhite = CaptureView(*camera, pixels);
    for (int y = 0; y < overWhite.height; ++y)
        for (int x = 0; x < overWhite.width; ++x)
            if (const Color b = overBlack.At(x, y); !IsClear(b)) overWhite.Set(x, y, GetColor(b, overWhite.At(x, y)));
    camera->backgroundColor = background;
    camera->clearFlags = clear;
    return overWhite;
}

Image QFTransparentScreenShot::CaptureScreenshot(Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return Image(1, 1);
    return Capture(camera->PixelRect(), camera);
}

bool QFTransparentScreenShot::CaptureScreenshot(const std::string& fileName, std::string* error) {
    const Image picture = CaptureScreenshot(static_cast<Camera*>(nullptr));
    if (picture.SavePng(fileName)) return true;
    if (error) *error = "cannot write " + fileName;
    return false;
}

}  // namespace knickets
