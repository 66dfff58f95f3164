/*
 * Shows a placed sticker, marks it invalid and animates its deletion. SetValid drives the tint and
 * cross, while DestroyAnim and SetAlive start and cancel the routine that finally switches the
 * object off.
 */
#include "minigames/puzzle/sticker_editor/knicket_sticker.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/audio/qf_audio_manager.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void KnicketSticker::Wake() {
    if (onCreateSound) QFAudioManager::Play(onCreateSound);
}

Vec2 KnicketSticker::SizeDelta() const {
    const auto* rect = Host().Get<RectTransform>();
    return rect ? rect->sizeDelta : Vec2{0};
}

void KnicketSticker::SetSizeDelta(Vec2 size) {
    if (auto* rect = Host().Get<RectTransform>()) rect->sizeDelta = size;
}

Vec2 KnicketSticker::LocalPosition() const {
    const auto* rect = Host().Get<RectTransform>();
    return rect ? rect->anchoredPosition : Vec2{0};
}

void KnicketSticker::SetImage(SpriteRef picture) {
    if (!image) return;
    image->SetSprite(std::move(picture));
}

// With no picture the old size stays.
void EmoteSticker::SetImage(SpriteRef picture) {
    KnicketSticker::SetImage(picture);
    if (image && picture) SetSizeDelta(image->NativeSize());
}

// An unchanged value returns early, so repeated calls during a drag don't dirty the image.
void KnicketSticker::SetValid(bool valid) {
    if (valid == valid_) return;
    valid_ = valid;
    if (image) {
        image->color = valid ? Color{1, 1, 1, 1} : invalidColor;
        image->SetDirty();
    }
    if (invalidImage) invalidImage->SetActive(!valid);
}

// A point outside the parent's rect changes nothing, validity included; a successful move also
// clears the invalid look.
void KnicketSticker::MoveToLocalPosition(Vec2 p) {
    const Object* parent = Host().Parent();
    const auto* area = parent ? parent->Get<RectTransform>() : nullptr;
    if (!area || !area->LocalRect().Contains(p)) return;
    if (auto* rect = Host().Get<RectTransform>()) rect->anchoredPosition = p;
    Host().transform.SetLocalPosition({p.x, p.y, Host().transform.LocalPosition().z});
    SetValid(true);
}

// Stopping the routines matters as much as the tweens: a PopAway still waiting would switch the
// revived sticker off.
void KnicketSticker::SetAlive() {
    dead_ = false;
    SetValid(true);
    Tweens::Kill(Host());
    StopAllRoutines();
}

// The dead_ check keeps a second call from starting another PopAway.
void KnicketSticker::DestroyAnim() {
    if (dead_) return;
    dead_ = true;
    StartRoutine(PopAway());
}

// The object goes off 0.1 + 0.5 + 0.51 = 1.11 seconds after the start.
Routine KnicketSticker::PopAway() {
    Tween::PunchScale(Self(), Vec3{PUNCH}, PUNCH_SECONDS);
    co_await wait::Seconds{SHRINK_DELAY};
    Tween::Scale(Self(), Vec3{0}, SHRINK_SECONDS);
    co_await wait::Seconds{SHRINK_SECONDS + HIDE_DELAY};
    Host().SetActive(false);
}

}  // namespace knickets::stationery_shop
