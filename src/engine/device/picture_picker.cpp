/*
 * Lets the player pick one gallery picture and gives the caller the path of a cropped PNG copy.
 * Open stores the callback and pauses the app; Choose or Cancel then leads to Finish, which a
 * frame later resumes the app and calls back, with an empty path for a cancel. The open_ and
 * closing_ flags keep these steps in order: a pick or cancel counts only while the gallery is open
 * and not yet closing.
 */
#include "engine/device/picture_picker.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/device/device_services.hpp"
#include "engine/device/gallery.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<PicturePicker>& PickerService() {
    static std::unique_ptr<PicturePicker> service;
    return service;
}

// The largest rectangle of the wanted shape in the middle of the picture.
SDL_Rect CentreCrop(int width, int height, float aspect) {
    // A shape that is zero, negative, infinite or not a number means no cropping.
    if (aspect <= 0 || !std::isfinite(aspect)) return {0, 0, width, height};
    int w = width;
    int h = int(std::lround(double(w) / aspect));
    // The full width is tried first. For 400x300 and aspect 2 the height is 200, which fits, at
    // offset (0, 50). For aspect 1 it would be 400, so the height becomes 300 and the width 300,
    // at offset (50, 0).
    if (h > height) {
        h = height;
        w = std::max(1, int(std::lround(double(h) * aspect)));
    }
    h = std::max(h, 1);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

bool CropInto(const std::string& file, float aspect, const std::string& out, std::string* error) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) {
        if (error) *error = fmt::format("{} is not a picture ({})", file, IMG_GetError());
        return false;
    }
    const SDL_Rect crop = CentreCrop(picture->w, picture->h, aspect);
    // The cap of 1.0 means a small crop is not enlarged. A crop whose longer side is twice
    // MAX_SIDE gets 0.5, and both sides shrink alike.
    const double scale = std::min(1.0, double(DesktopPicturePicker::MAX_SIDE) / std::max(crop.w, crop.h));
    const int w = std::max(1, int(std::lround(crop.w * scale)));
    const int h = std::max(1, int(std::lround(crop.h * scale)));
    SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = cropped != nullptr;
    if (ok) {
        // With blending on, transparent pixels would be mixed into the blank target; this copies
        // colour and alpha as they are.
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_Rect source = crop;
        SDL_Rect target{0, 0, w, h};
        ok = (w == crop.w && h == crop.h ? SDL_BlitSurface(picture, &source, cropped, &target)
                                         : SDL_BlitScaled(picture, &source, cropped, &target)) == 0 &&
             IMG_SavePNG(cropped, out.c_str()) == 0;
        if (!ok && error) *error = fmt::format("cannot crop {}: {}", file, SDL_GetError());
    }
    // SDL_FreeSurface accepts null, so this also holds when the target could not be made.
    SDL_FreeSurface(cropped);
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace

PicturePicker& PicturePicker::Service() {
    auto& service = PickerService();
    if (!service) service = std::make_unique<DesktopPicturePicker>();
    return *service;
}

void PicturePicker::SetService(std::unique_ptr<PicturePicker> service) {
    PickerService() = std::move(service);
}

void DesktopPicturePicker::Open(float aspect, Answer answer) {
    // The callback of the second call is dropped without being called.
    if (open_) return;  // one gallery at a time, as on a phone
    open_ = true;
    closing_ = false;
    aspect_ = aspect;
    answer_ = std::move(answer);
    DeviceServices::Later(1, [] { Engine::SendAppPause(true); });
}

std::vector<std::string> DesktopPicturePicker::Offered() const {
    return Gallery::Pictures();
}

bool DesktopPicturePicker::Choose(const std::string& file, std::string* error) {
    if (!open_ || closing_) {
        if (error) *error = "the gallery is not open";
        return false;
    }
    // The folder is read again here, so a picture deleted since the screen listed it is refused,
    // as is a path from outside the gallery.
    const auto offered = Offered();
    if (std::find(offered.begin(), offered.end(), file) == offered.end()) {
        if (error) *error = fmt::format("{} is not a picture in the gallery", file);
        return false;
    }
    // A new name each time, so a texture loaded from the last pick is never stale.
    const std::string folder = DataFolder::Path().empty() ? fs::temp_directory_path().string() : DataFolder::Path();
    const std::string out =
        fmt::format("{}/{}{}.png", folder, PICKED_PREFIX, std::chrono::system_clock::now().time_since_epoch().count());
    // On failure the gallery stays open, and the player can choose another picture or cancel.
    if (!CropInto(file, aspect_, out, error)) return false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Earlier picks are deleted once the new one is written. A path handed out before is gone
        // after the next successful choice, so callers must have loaded or copied that file by
        // then.
        if (name.starts_with(PICKED_PREFIX) && entry.path().string() != out) fs::remove(entry.path(), ec);
    }
    Finish(out);
    return true;
}

void DesktopPicturePicker::Cancel() {
    if (open_ && !closing_) Finish("");
}

void DesktopPicturePicker::Finish(std::string file) {
    // Set at once, because open_ stays true until the next frame and a second Choose or Cancel
    // could otherwise finish twice.
    closing_ = true;
    DeviceServices::Later(1, [this, life = LifeToken(), file = std::move(file)] {
        Engine::SendAppPause(false);
        // The resume above goes out even if the picker is gone, so the game does not stay paused;
        // the members may be touched only after this check.
        if (!life->alive) return;
        open_ = closing_ = false;
        // The flags are cleared and the callback moved out before it runs, so it may call Open
        // again without its new callback being overwritten.
        auto answer = std::move(answer_);
        answer_ = nullptr;
        if (answer) answer(file);
    });
}

}  // namespace engine
