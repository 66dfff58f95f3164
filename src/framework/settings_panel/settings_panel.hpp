#pragma once
// The grown-ups' corner: the music, effects and advert switches, help and the legal pages behind the
// gate, restoring purchases, the code screens and the newsletter. What it changes is stored by the services that own
// it.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/controls/ui_custom_drop_down.hpp"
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
    /// What each switch shows beside it: on or off.
    engine::Ref<engine::Text> musicState;
    engine::Ref<engine::Text> effectsState;
    engine::Ref<engine::Text> adsState;
    static constexpr const char* ON_TERM = "SettingsPanel/On";
    static constexpr const char* OFF_TERM = "SettingsPanel/Off";

    void OnShow() override;

    void OnClickHelp();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfUse();
    void OnClickRestorePurchases();
    /// The code screens, and the newsletter (a grown-up's step: it asks the gate first).
    void EnterVIP();
    void EnterSupportCode();
    void OnClickRegister();
    /// The newsletter rewards once: its buttons go dead once an address has been registered.
    void RefreshRegisterButtons();
    /// Each flips its switch and saves it at once.
    void OnMusicToggle();
    void OnSfxToggle();
    void OnAdsToggle();

    /// The language list; its entries follow the table's languages, in order.
    engine::Ref<UI_CustomDropDown> languageDropDown;
    static constexpr const char* LANGUAGE_TERM = "SettingsPanel/Language";
    /// Bound to the drop-down: switches to the language of entry `index` and stores it, then lets the
    /// texts catch up (clearing the player's name when the language really changed).
    void OnLanguagePicked(int index);

    void RefreshSwitches();
    /// The help page for the language in use.
    std::string HelpPage() const;
};

}  // namespace knickets
