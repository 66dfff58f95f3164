/*
 * Answers the buttons of the settings panel. Each toggle flips a value held by the audio or advert
 * service, saves the preferences and redraws the labels from the services, so the panel keeps no
 * copy that could drift. Links and the newsletter hand their action to AskGateThen as a callback,
 * while restoring purchases and opening the code screens happen directly.
 */
#include "framework/settings_panel/settings_panel.hpp"

#include "framework/ads/qf_ad_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/controls/tutorial_status.hpp"
#include "framework/gate/link_settings.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/switch_rich_text_to_text.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "progression/account/email_controller.hpp"
#include "progression/account/enter_support_code_panel.hpp"
#include "progression/account/enter_vip_panel.hpp"

namespace knickets {

// Reads the services afresh each time. A term without a translation falls back to the English
// word, and a label that isn't set is skipped.
void SettingsPanel::RefreshSwitches() {
    auto show = [](const engine::Ref<engine::Text>& label, bool on) {
        if (label) label->SetText(Localization::Get(on ? ON_TERM : OFF_TERM).value_or(on ? "On" : "Off"));
    };
    show(musicState, QFAudioManager::MusicEnabled().Value());
    show(effectsState, QFAudioManager::SoundEffectsEnabled().Value());
    show(adsState, QFAdManager::AdsEnabled());
}

void SettingsPanel::OnShow() {
    if (androidLayout) androidLayout->SetActive(true);
    RefreshSwitches();
    RefreshRegisterButtons();
    // Grown-ups' settings wait until the first walk through the town is over.
    if (TutorialStatus::IsTutorialActive()) Close();
}

// Japanese takes the distributor's page and every other language the publisher's; an empty one
// gives way to the page in LinkSettings.
std::string SettingsPanel::HelpPage() const {
    const std::string& page = Localization::CurrentLanguage() == JAPANESE ? helpPageDistributor : helpPagePublisher;
    return page.empty() ? LinkSettings::Get().helpPage : page;
}

void SettingsPanel::OnClickHelp() {
    // The page is worked out at the click and stored in the callback, so it stays the same however
    // long the gate takes.
    AskGateThen([page = HelpPage()] { AppLinkButton::OpenLink(page); }, HELP_TITLE);
}

void SettingsPanel::OnClickPrivacyPolicy() {
    AskGateThen([] { AppLinkButton::OpenLink(LinkSettings::Get().privacyPolicy); });
}

void SettingsPanel::OnClickTermsOfUse() {
    AskGateThen([] { AppLinkButton::OpenLink(LinkSettings::Get().termsOfUse); });
}

void SettingsPanel::OnClickRestorePurchases() {
    QFIAPManager::RestorePurchases();
}

// OnShow calls this, so a registration made since the last showing is picked up when the panel
// next opens.
void SettingsPanel::RefreshRegisterButtons() {
    const bool open = !EmailController::OneOrMoreEmailsRegistered();
    for (const engine::Ref<BetterButton>& button : registerButtons)
        if (button) button->SetInteractable(open);
}

// Does nothing when the manager or the panel itself is absent.
void SettingsPanel::EnterVIP() {
    if (PanelManager* panels = PanelManager::Instance())
        if (EnterVIPanel* vip = panels->GetPanel<EnterVIPanel>()) vip->ShowPanel(false);
}

void SettingsPanel::EnterSupportCode() {
    if (PanelManager* panels = PanelManager::Instance()) panels->ShowPanel<EnterSupportCodePanel>();
}

void SettingsPanel::OnClickRegister() {
    // Giving addresses is for a grown-up, like every way out of the game.
    AskGateThen([] {
        if (EmailController* email = EmailController::Instance()) email->Initialize(true);
    });
}

void SettingsPanel::OnMusicToggle() {
    QFAudioManager::MusicEnabled() = !QFAudioManager::MusicEnabled().Value();
    QFPlayerPrefs::Save();
    RefreshSwitches();
}

void SettingsPanel::OnSfxToggle() {
    QFAudioManager::SoundEffectsEnabled() = !QFAudioManager::SoundEffectsEnabled().Value();
    QFPlayerPrefs::Save();
    RefreshSwitches();
}

void SettingsPanel::OnAdsToggle() {
    QFAdManager::SetAdsEnabled(!QFAdManager::AdsEnabled());
    QFPlayerPrefs::Save();
    RefreshSwitches();
}

// The index counts through EnabledLanguages, so the drop-down must list them in that same order.
// With three languages, 0 to 2 are accepted and anything else is ignored.
void SettingsPanel::OnLanguagePicked(int index) {
    const std::vector<std::string>& languages = Localization::EnabledLanguages();
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    // A refused language stops here, before anything is saved or redrawn.
    if (!Localization::SetCurrentLanguage(languages[index])) return;
    QFPlayerPrefs::Save();
    // Before anything refreshes the rich-text settings, or a real change would go unnoticed.
    if (SwitchRichTextToText* texts = SwitchRichTextToText::Instance()) texts->OnLangauageChanged();
    // The on and off words are translated too, so they are fetched again in the new language.
    RefreshSwitches();
}

}  // namespace knickets
