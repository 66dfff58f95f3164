/*
 * Passes a flip of the switch to the listeners, then the advert manager, and saves the profile
 * last. The greyed-out check guards presses, not direct calls to Toggle.
 */
#include "framework/ads/ui_touch_toggle_button_ads.hpp"

#include "economy/profile/player_controller.hpp"
#include "framework/ads/qf_ad_manager.hpp"

namespace knickets {

void UI_TouchToggleButtonAds::OnPressedAdToggle() {
    if (greyedOut) return;
    Toggle();
}

void UI_TouchToggleButtonAds::Toggle() {
    SetIsOn(!isOn());
    onValueChanged.Raise(isOn());
    QFAdManager::SetAdsEnabled(isOn());
    if (PlayerController* player = PlayerController::Instance()) player->SavePreferences();
}

}  // namespace knickets
