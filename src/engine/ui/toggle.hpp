#pragma once
// An on-off switch: a tap flips it, and its mark shows while it is on.
#include "engine/core/signal.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {

class Graphic;

class Toggle : public Component, public PointerClickHandler {
public:
    Ref<Graphic> graphic;  // the mark; enabled while on
    bool interactable = true;
    Signal<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    /// The signal hears real changes only.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEvent& e) override;
    void Wake() override { ShowMark(); }

private:
    void ShowMark();
    bool isOn_ = false;
};

}  // namespace engine
