/*
 * Plays a one-shot rise and fade for the cross, and swaps two objects when the pointer goes down
 * or up.
 */
#include "framework/debug/touch_markers.hpp"

#include "engine/anim/tween.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"

namespace knickets {

void MissCross::Start() {
    // Transparent from the start, so nothing shows during the frame that Show waits.
    if (auto* graphic = Host().Get<engine::Graphic>()) graphic->color = engine::Color{1, 1, 1, 0};
    StartRoutine(Show());
}

engine::Routine MissCross::Show() {
    co_await engine::wait::NextFrame{};
    Rise();
}

void MissCross::Rise() {
    engine::Object& self = Host();
    engine::Tween::Move(self, self.transform.Position() + engine::Vec3{0, RISE, 0}, RISE_SECONDS);
    auto* graphic = self.Get<engine::Graphic>();
    if (!graphic) return;
    auto get = [graphic] { return graphic->color; };
    auto set = [graphic](engine::Color c) { graphic->color = c; };
    engine::Tween::Alpha(*graphic, get, set, 1, FADE_SECONDS);
    // Fading out begins at 0.2 + 0.3 = 0.5 seconds and ends at 0.7, while the rise runs on to 1.5.
    engine::Tween::Alpha(*graphic, get, set, 0, FADE_SECONDS).SetDelay(FADE_SECONDS + SHOWN_SECONDS);
}

void TapOnTapO::Update() {
    const bool down = engine::Input::PointerPressed();
    const bool up = engine::Input::PointerReleased();
    // Between presses and releases the markers keep their last state.
    if (!down && !up) return;
    if (touchOn) touchOn->SetActive(down);
    if (touchOff) touchOff->SetActive(!down);
}

}  // namespace knickets
