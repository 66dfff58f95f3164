/*
 * Tells a tap from a scroll or a long press. Pressing records the place, time and finger; Update
 * gives the press up once it goes beyond a limit, and release fires OnButtonClicked only if it
 * still holds.
 */
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/ui/event_system.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void GenericListButton::OnPointerDown(PointerEvent& e) {
    StickerPicker* picker = StickerPicker::Instance();
    if (!picker) return;
    // Measured in the picker's local units, as in Update, so both points compare directly with the
    // thresholds.
    mousePos_ = picker->TouchToLocalPoint(e.position);
    held_ = true;
    heldTime_ = 0;
    fingerId_ = e.fingerId;
    picker->CancelTouch();
}

void GenericListButton::Update() {
    if (!held_) return;
    StickerPicker* picker = StickerPicker::Instance();
    const PointerEvent* pointer = EventSystem::Pointer(fingerId_);
    if (!picker || !pointer) return;
    const Vec2 offset = mousePos_ - picker->TouchToLocalPoint(pointer->position);
    heldTime_ += Time::Delta();
    // With the default limits, a slide of 101 units on either axis or 0.26 seconds of holding ends
    // the press, and moving back does not restore it.
    if (std::abs(offset.y) > dragYThreshold || std::abs(offset.x) > dragXThreshold || heldTime_ > clickTime)
        held_ = false;
}

void GenericListButton::OnPointerUp(PointerEvent& e) {
    const bool tapped = held_ && !e.dragging;
    held_ = false;
    heldTime_ = 0;
    fingerId_ = -1;
    if (!tapped) return;
    if (onClickSound) QFAudioManager::Play(onClickSound);
    OnButtonClicked();
}

void DelegateListButton::OnButtonClicked() {
    if (!Enabled()) return;
    // Runs over a copy, so a callback may add or remove callbacks without upsetting the loop.
    const std::vector<std::function<void()>> callbacks = onClickEvent;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace knickets::stationery_shop
