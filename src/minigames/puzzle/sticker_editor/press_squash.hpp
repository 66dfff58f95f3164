#pragma once
// Squashes its element a little while a finger is down on it, so every list entry answers a touch.
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets::stationery_shop {

class PressSquash : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float SQUASHED = 0.92f;
    static constexpr float DOWN_SECONDS = 0.06f, UP_SECONDS = 0.12f;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnDisable() override;
};

}  // namespace knickets::stationery_shop
