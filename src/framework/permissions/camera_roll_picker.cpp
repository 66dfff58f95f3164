#include "framework/permissions/camera_roll_picker.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/device/picture_picker.hpp"
#include "engine/render/sprite.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

void CameraRollPicker::ShowCameraRollPicker() {
    engine::PicturePicker::Service().Open(CROP_ASPECT,
                                          [self = engine::Ref<CameraRollPicker>(this)](const std::string& file) {
                                              if (self && !file.empty()) self->Load(file, true);
                                          });
}

void CameraRollPicker::ImageSelected(const std::string& path) {
    Load(path, true);
}

void CameraRollPicker::Load(const std::string& path, bool picked) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    // A newer pick replaces one still on its way.
    loading_ = engine::PictureLoad::File(path);
    loadingPicked_ = picked;
    Arrive();
}

void CameraRollPicker::Arrive() {
    if (!loading_) return;
    if (engine::SpriteRef picture = loading_.Poll()) {
        const std::string path = loading_.Key();
        loading_.Cancel();
        loadedImage = picture->texture;
        lastWasPicked_ = loadingPicked_;
        onImageLoaded.Raise();
        QFPlayerPrefs::SetString(LAST_CAMERA_ROLL_PATH, path);
        return;
    }
    if (loading_.Failed()) {
        // The old picture stays, and nothing is remembered that would fail again at every visit.
        engine::Log::Warning("Not a picture: " + loading_.Key() + " (" + loading_.Why() + ")");
        loading_.Cancel();
        return;
    }
    // A delayed call rather than a frame hook: it goes on while the list is hidden.
    Invoke(0, [self = engine::Ref<CameraRollPicker>(this)] {
        if (self) self->Arrive();
    });
}

void CameraRollPicker::CheckForPreviousImage() {
    if (QFPlayerPrefs::HasKey(LAST_CAMERA_ROLL_PATH)) Load(QFPlayerPrefs::GetString(LAST_CAMERA_ROLL_PATH), false);
}

}  // namespace knickets
