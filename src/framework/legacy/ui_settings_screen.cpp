/*
 * Fills the switches and the version label once at start, then hands each event on: a switch
 * change to the profile, help to the gate, restoring to the purchase manager.
 */
#include "framework/legacy/ui_settings_screen.hpp"

#include "economy/profile/player_controller.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/gate/link_settings.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/purchases/qf_iap_manager.hpp"
#include "framework/settings/constants.hpp"
#include "framework/settings_panel/settings_panel.hpp"

namespace knickets {

namespace {
// Does nothing while there is no player controller.
void SaveProfile() {
    if (PlayerController* player = PlayerController::Instance()) player->SavePreferences();
}

/// The same page the settings panel leads to, so both screens send a parent to one place.
std::string OlderHelpPage() {
    PanelManager* panels = PanelManager::Instance();
    if (SettingsPanel* settings = panels ? panels->GetPanel<SettingsPanel>() : nullptr) return settings->HelpPage();
    return LinkSettings::Get().helpPage;
}
}  // namespace

void UI_Settings_Screen::Start() {
    if (_musicToggle) _musicToggle->SetIsOn(QFAudioManager::MusicEnabled().Value());
    if (_sfxToggle) _sfxToggle->SetIsOn(QFAudioManager::SoundEffectsEnabled().Value());
    if (versionText) versionText->SetText("v " + Constants::General::CurrentGameVersion());
}

void UI_Settings_Screen::OnMusicToggle(bool) {
    SaveProfile();
}

void UI_Settings_Screen::OnSfxToggle(bool) {
    SaveProfile();
}

void UI_Settings_Screen::OnClickHelp() {
    // The page is looked up at the click and held by value in the callback, so it outlives this
    // call and the gate's answer opens the page that applied when help was pressed.
    AskGateThen([page = OlderHelpPage()] { AppLinkButton::OpenLink(page); }, SettingsPanel::HELP_TITLE);
}

void UI_Settings_Screen::OnClickRestorePurchases() {
    QFIAPManager::RestorePurchases();
}

}  // namespace knickets
