// The grown-ups' settings: three switches, the pages behind the gate, restoring purchases, the version.
#include "engine/scene/object.hpp"
#include "framework/settings/constants.hpp"
#include "framework/settings_panel/settings_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/language_drop_down_builder.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/parent_gate_builder.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
// Wide enough for the Spanish links; low enough that its ribbon and close button stay within 720 units.
constexpr engine::Vec2 SETTINGS_CARD{1100, 580};
constexpr float ROW_SPACING = 18;  // four rows between the ribbon and the footer
// Widths to check against the card's 1100: three switch pills take 660 before their words, four
// links with their gaps 4 * 180 + 3 * 16 = 768, and three codes 3 * 240 + 2 * 16 = 752. A further
// link would bring its row to 964.
constexpr float SWITCH_WIDTH = 220;
constexpr float LINK_WIDTH = 180;
constexpr float CODE_WIDTH = 240;
constexpr float LINK_SPACING = 16;
constexpr float VERSION_SIZE = 22;

// A pill with a word beside it, in a row of their own. The pill calls the given toggle on the
// panel; the word starts as "on" whatever the setting is, and the label is returned so that the
// panel can change it.
engine::Text& Switch(engine::Object& column, const std::string& name, const std::string& term, Tone tone,
                     SettingsPanel& panel, void (SettingsPanel::*toggle)()) {
    auto& row = kit::Row(column);
    kit::PillButton(row, name, term, tone, SWITCH_WIDTH).OnClickHandler().Add(panel, toggle);
    return kit::Label(row, SettingsPanel::ON_TERM);
}
}  // namespace

// Builds the settings card and then, on the same canvas, the language switcher and the grown-ups'
// gate.
void BuildSettingsPanels(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<SettingsPanel>(canvas, "SettingsPanel/Title", Tone::Sky, SETTINGS_CARD);
    ApplyPanelFlags(panel);
    auto& layout = kit::Column(card, ROW_SPACING);
    // The panel is given the column of rows, not the card, so the footer with the version and the
    // close button stays outside it.
    panel.androidLayout = &layout;
    // The three switches side by side, each with the word that says how it stands.
    auto& switches = kit::Row(layout, LINK_SPACING);
    // The label belongs to the widget tree, so its address stays good after this function returns,
    // for as long as the row stands.
    panel.musicState =
        &Switch(switches, "Music", "SettingsPanel/Music", Tone::Mint, panel, &SettingsPanel::OnMusicToggle);
    panel.effectsState =
        &Switch(switches, "Effects", "SettingsPanel/Effects", Tone::Lemon, panel, &SettingsPanel::OnSfxToggle);
    panel.adsState =
        &Switch(switches, "Adverts", "SettingsPanel/Adverts", Tone::Grape, panel, &SettingsPanel::OnAdsToggle);

    auto& language = kit::Row(layout);
    kit::Label(language, SettingsPanel::LANGUAGE_TERM);
    // The drop-down gets both its row and the whole card. The panel must hold it before the next
    // line binds the callback, and its list is moved once more at the end.
    panel.languageDropDown = BuildLanguageDropDown(language, card);
    panel.languageDropDown->callback.Add(panel, &SettingsPanel::OnLanguagePicked);

    auto& links = kit::Row(layout, LINK_SPACING);
    kit::PillButton(links, "Help", "SettingsPanel/Help", Tone::Peach, LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::OnClickHelp);
    kit::PillButton(links, "Privacy", "SettingsPanel/Privacy", Tone::Peach, LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::OnClickPrivacyPolicy);
    kit::PillButton(links, "Terms", "SettingsPanel/Terms", Tone::Peach, LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::OnClickTermsOfUse);
    kit::PillButton(links, "Restore", "World/SettingsPanel/RestorePurchases", Tone::Sky, LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::OnClickRestorePurchases);
    auto& codes = kit::Row(layout, LINK_SPACING);
    kit::PillButton(codes, "VIPCode", "SettingsPanel/VIPCode", Tone::Grape, CODE_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::EnterVIP);
    kit::PillButton(codes, "SupportCode", "SettingsPanel/SupportCode", Tone::Sky, CODE_WIDTH)
        .OnClickHandler()
        .Add(panel, &SettingsPanel::EnterSupportCode);
    // Kept by name because it is used twice: once for its handler, and once for the panel's list
    // of register buttons, which holds its address.
    BetterButton& newsletter = kit::PillButton(codes, "Newsletter", "SettingsPanel/Newsletter", Tone::Mint, CODE_WIDTH);
    newsletter.OnClickHandler().Add(panel, &SettingsPanel::OnClickRegister);
    panel.registerButtons.emplace_back(&newsletter);

    auto& footer = kit::Footer(card);
    // Plain words and not a term: the version reads the same in every language, so it is missing
    // from the list of terms below.
    kit::Words(footer, "Version", "v " + Constants::General::CurrentGameVersion(), VERSION_SIZE, kit::Ink(), 0);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &SettingsPanel::Close);
    // This has to come after the footer and the rows are built, because a sibling added later
    // would lie over the open list again.
    panel.languageDropDown->scrollView->Host().SetAsLastSibling();  // the open list lies over the rest
    // Names the title, the language label and the term of each pill above. The switches' on and
    // off words are left out, since they depend on the setting and belong to the panel. A new pill
    // with a fixed term needs its term here too.
    FollowLanguage(panel.Host(),
                   {"SettingsPanel/Title", "SettingsPanel/Music", "SettingsPanel/Effects", "SettingsPanel/Adverts",
                    "SettingsPanel/Help", "SettingsPanel/Privacy", "SettingsPanel/Terms",
                    "World/SettingsPanel/RestorePurchases", "SettingsPanel/VIPCode", "SettingsPanel/SupportCode",
                    "SettingsPanel/Newsletter", SettingsPanel::LANGUAGE_TERM});
    AddLanguageSwitcher(canvas);
    // The links out of the game ask the grown-ups' gate on the same canvas.
    BuildParentGatePanel(canvas);
}

}  // namespace knickets::scenery
