#include "framework/capture/camera_flash.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

using namespace engine;

void CameraFlash::Wake() {
    if (auto* image = Host().Get<UiImage>()) image_ = image;
    Host().SetActive(false);
}

void CameraFlash::PlayFlash() {
    Host().SetActive(true);
    SetEnabled(true);
    Tweens::Kill(*this);
    Tween::Value(this, 1, 0, FLASH_SECONDS, [image = image_](float alpha) {
        if (UiImage* shown = image.Get()) {
            shown->color = Color{1, 1, 1, alpha};
            shown->SetDirty();
        }
    }).OnComplete([self = Ref<CameraFlash>(this)] {
        if (!self) return;
        self->SetEnabled(false);
        self->Host().SetActive(false);
    });
}

}  // namespace knickets
