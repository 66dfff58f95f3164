/*
 * Keeps an on/off flag and redraws the image when the flag is set, pressed or the object enabled.
 */
#include "framework/controls/ui_touch_toggle_button.hpp"

namespace knickets {

void UI_TouchToggleButton::SetIsOn(bool value) {
    _isOn = value;
    UpdateValues();
}

void UI_TouchToggleButton::UpdateValues() {
    if (TargetGraphic) TargetGraphic->SetSprite(_isOn ? PressedSprite : DisabledSprite);
}

void UI_TouchToggleButton::OnPressed() {
    if (greyedOut) return;
    _isOn = !_isOn;
    UpdateValues();
    // Raised last, so a listener that calls isOn() finds the new state.
    onValueChanged.Raise(_isOn);
}

void UI_TouchToggleButton::GreyOutButton() {
    if (TargetGraphic) TargetGraphic->SetSprite(GreyedSprite);
    greyedOut = true;
}

void UI_TouchToggleButton::OnEnable() {
    UpdateValues();
}

}  // namespace knickets
