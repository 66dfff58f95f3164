/*
 * Shows the current advert setting on the switch and, where no provider can play videos, greys it
 * out and shows the upgrade note. The privacy link is opened through the gate.
 */
#include "framework/legacy/ui_ad_screen.hpp"

#include "engine/scene/object.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/gate/link_settings.hpp"
#include "framework/gate/outbound_links.hpp"

namespace knickets {

void UI_Ad_Screen::Start() {
    if (!_adToggle) return;
    _adToggle->SetIsOn(QFAdManager::AdsEnabled());
    if (!QFAdManager::AdProviderAvailable()) {
        // Nothing can play a video here, so the switch would change nothing.
        _adToggle->GreyOutButton();
        if (_iosUpgradeMessage) _iosUpgradeMessage->SetActive(true);
    }
}

void UI_Ad_Screen::OnEnable() {
    // Read again at each showing, as the setting may have changed while the screen was off.
    if (_adToggle) _adToggle->SetIsOn(QFAdManager::AdsEnabled());
}

void UI_Ad_Screen::OpenPrivacyPolicyWebsite() {
    AskGateThen([] { AppLinkButton::OpenLink(LinkSettings::Get().privacyPolicy); });
}

}  // namespace knickets
