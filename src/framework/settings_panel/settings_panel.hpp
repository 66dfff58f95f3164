#pragma once
// The grown-ups' corner: the music, effects and advert switches, help and the legal pages behind the
// gate, and restoring purchases. What it changes is stored by the services that own it.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class SettingsPanel : public Panel {
public:
    static constexpr const char* HELP_TITLE = "Help!";
    static constexpr const char* JAPANESE = "Japanese";

    engine::Ref<engine::Object> androidLayout;
    std::vector<engine::Ref<BetterButton>> registerButtons;
    /// The help contact pages; empty uses the shipped help page.
    std::string helpPagePublisher;
    std::string helpPageDistributor;

    void OnShow() override;

    void OnClickHelp();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfUse();
    void OnClickRestorePurchases();
    /// Each flips its switch and saves it at once.
    void OnMusicToggle();
    void OnSfxToggle();
    void OnAdsToggle();

    /// The help page for the language in use.
    std::string HelpPage() const;
};

}  // namespace knickets
