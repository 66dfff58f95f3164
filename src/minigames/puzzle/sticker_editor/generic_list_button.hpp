#pragma once
// A button in the side list that fires only on a short, still tap: held too long, or slid far (the
// list being scrolled), it does nothing.
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace knickets::stationery_shop {

class GenericListButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    float dragXThreshold = 100;  // picture units
    float dragYThreshold = 100;
    float clickTime = 0.25f;  // seconds
    engine::ClipPtr onClickSound;

    bool Held() const { return held_; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    virtual void OnButtonClicked() = 0;

    void Update() override;

private:
    engine::Vec2 mousePos_{0};
    bool held_ = false;
    float heldTime_ = 0;
    int fingerId_ = -1;
};

class DelegateListButton : public GenericListButton {
public:
    std::vector<std::function<void()>> onClickEvent;

    void OnButtonClicked() override;
};

}  // namespace knickets::stationery_shop
