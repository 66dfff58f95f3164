#pragma once
// A tap on a thing in the world (a collider under the finger, not over the interface). A press that
// lasts too long or wanders too far is a drag or a hold, and clicks nothing.
#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets {

class Button3D : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float MAX_TRAVEL_PIXELS = 30;
    static constexpr float MAX_TAP_SECONDS = 0.2f;  // of wall-clock time

    engine::Signal<> onClickActions;
    bool pressed = false;
    engine::WallClock::TimePoint pressStartTime{};
    engine::Vec2 pressStartPos{0};

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void Update() override;

private:
    int finger_ = 0;
};

}  // namespace knickets
