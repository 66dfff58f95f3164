#pragma once
// The advert switch of the older advertising screen: a touch toggle that also turns videos on or off
// and saves the profile at once.
#include "framework/controls/ui_touch_toggle_button.hpp"

namespace knickets {

class UI_TouchToggleButtonAds : public UI_TouchToggleButton {
public:
    /// Bound to its button; nothing while greyed out.
    void OnPressedAdToggle();
    /// Flips the switch, tells the listeners, and stores the choice.
    void Toggle();
};

}  // namespace knickets
