/*
 * Scales the element down on press and back up on release, each time killing the running tween
 * first so that two never pull at the scale together.
 */
#include "minigames/puzzle/sticker_editor/press_squash.hpp"

#include "engine/anim/tween.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/scene/object.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void PressSquash::OnPointerDown(PointerEvent&) {
    Tweens::Kill(Host());
    Tween::Scale(Self(), Vec3{SQUASHED}, DOWN_SECONDS).SetIgnoreTimeScale();
}

void PressSquash::OnPointerUp(PointerEvent&) {
    Tweens::Kill(Host());
    Tween::Scale(Self(), Vec3{1}, UP_SECONDS, Ease::OutBack).SetIgnoreTimeScale();
}

// A release may never arrive once disabled, so full size is restored at once.
void PressSquash::OnDisable() {
    Tweens::Kill(Host());
    Xform().SetLocalScale(Vec3{1});
}

}  // namespace knickets::stationery_shop
