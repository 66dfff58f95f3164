#pragma once
// The older advertising screen: the advert switch, a note for builds that can show no videos, words
// about adverts, and a link to the privacy policy.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/text.hpp"
#include "framework/ads/ui_touch_toggle_button_ads.hpp"

namespace knickets {

class UI_Ad_Screen : public engine::Component {
public:
    engine::Ref<UI_TouchToggleButtonAds> _adToggle;
    engine::Ref<engine::Object> _iosUpgradeMessage;  // shown when no video provider is registered
    engine::Ref<engine::Text> _advertisingInfoText;

    /// The privacy policy, once a grown-up has answered the gate: it leaves the game.
    void OpenPrivacyPolicyWebsite();
    void OnClickTermsOfService() {}
    void OnClickPrivacyPolicy() {}

    void Start() override;
    void OnEnable() override;
};

}  // namespace knickets
