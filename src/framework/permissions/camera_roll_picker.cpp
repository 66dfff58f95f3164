#include "framework/permissions/camera_roll_picker.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/device/picture_picker.hpp"
#include "engine/render/image.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

void CameraRollPicker::ShowCameraRollPicker() {
    engine::PicturePicker::Service().Open(CROP_ASPECT,
                                          [self = engine::Ref<CameraRollPicker>(this)](const std::string& file) {
                                              if (self && !file.empty()) self->ImageSelected(file);
                                          });
}

void CameraRollPicker::ImageSelected(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto image = engine::Image::Decode(bytes, &error);
    if (!image) {
        // The old picture stays, and nothing is remembered that would fail again at every visit.
        engine::Log::Warning("Not a picture: " + path + " (" + error + ")");
        return;
    }
    loadedImage = engine::Texture::Create(*image);
    onImageLoaded.Raise();
    QFPlayerPrefs::SetString(LAST_CAMERA_ROLL_PATH, path);
}

void CameraRollPicker::CheckForPreviousImage() {
    if (QFPlayerPrefs::HasKey(LAST_CAMERA_ROLL_PATH)) ImageSelected(QFPlayerPrefs::GetString(LAST_CAMERA_ROLL_PATH));
}

}  // namespace knickets
