/*
 * Shows one of two pictures to match a stored flag, which a click on the same object's
 * BetterButton flips. Start also refreshes, so a state stored earlier by SetIsEnabled shows then.
 */
#include "framework/controls/sprite_toggle.hpp"

#include "framework/controls/better_button.hpp"

namespace knickets {

void SpriteToggle::SetEnabled(bool value) {
    isEnabled_ = value;
    Initiallize();
}

void SpriteToggle::Toggle() {
    SetEnabled(!isEnabled_);
}

void SpriteToggle::Initiallize() {
    if (enabled) enabled->Host().SetActive(isEnabled_);
    if (disabled) disabled->Host().SetActive(!isEnabled_);
}

void SpriteToggle::Start() {
    if (auto* button = Host().Get<BetterButton>()) button->OnClickHandler().Add(*this, &SpriteToggle::Toggle);
    Initiallize();
}

}  // namespace knickets
