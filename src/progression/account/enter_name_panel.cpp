/*
 * Turns the typed text into the stored player name and the book's title. UpdateName trims it,
 * looks for the two hidden codes, runs the word filter, then saves the name in capitals and calls
 * back. The callbacks given to Show last until Close, which drops them.
 */
#include "progression/account/enter_name_panel.hpp"

#include "economy/profile/player_controller.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/debug/debug_tools.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/settings/constants.hpp"
#include "progression/account/profanity_filter.hpp"

namespace knickets {

namespace {
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Changes ASCII letters only; the bytes of accented UTF-8 letters pass through as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return ProfanityFilter::Lower(a) == ProfanityFilter::Lower(b);
}
}  // namespace

void EnterNamePanel::Show(std::function<void()> nameCallback, std::function<void()> debugCallback) {
    onNameUpdated_ = std::move(nameCallback);
    onDebugCallback_ = std::move(debugCallback);
    Panel::Show();
}

void EnterNamePanel::OnShow() {
    isActivated_ = false;
    if (!nameInputField) return;
    const PlayerController* player = PlayerController::Instance();
    nameInputField->SetText(player ? player->PlayerName() : "");  // the caret goes to the end
}

void EnterNamePanel::UpdateName() {
    std::string text = Trimmed(nameInputField ? nameInputField->Text() : "");
    // Codes are compared before the word filter runs, ignoring case. Wiping returns at once, so no
    // name is written back into the emptied store.
    if (SameIgnoringCase(text, Constants::Cheats::ClearAllData())) {
        QFPlayerPrefs::ClearPrefs();
        DebugCallback();
        return;
    }
    if (SameIgnoringCase(text, Constants::Cheats::ToggleDebugMode())) {
        DebugTools::SetDebugEnabled(!DebugTools::DebugEnabled());
        // The new state replaces the code and goes on through the filter like typed text, so
        // switching on gives "DebugMode: True" as the name to check.
        text = std::string(DEBUG_PREFIX) + (DebugTools::DebugEnabled() ? "True" : "False");
    }
    // An empty or refused name resets the title and is stored as empty, and the callback still
    // runs.
    if (text.empty() || !ProfanityFilter::Check(ProfanityFilter::Lower(text))) {
        if (nameHeader) nameHeader->SetText(Localization::Get(DEFAULT_TITLE).value_or(""));
        text.clear();
    } else {
        const std::string format = Localization::Get(TITLE_FORMAT).value_or("");
        // With no title format the header keeps its old text, but the name is stored all the same.
        if (format.empty())
            QFLog::Log("Unable to get Term Translation for name. Might Already be English");
        else if (nameHeader)
            nameHeader->SetText(FormatTerm(format, {Upper(text)}));
    }
    if (PlayerController* player = PlayerController::Instance()) {
        player->SetPlayerName(Upper(text));
        player->SavePreferences();
    }
    if (nameInputField) nameInputField->SetText("");
    if (onNameUpdated_) onNameUpdated_();
}

void EnterNamePanel::Close() {
    Panel::Close();
    if (nameInputField) nameInputField->SetText("");
    onNameUpdated_ = nullptr;
    onDebugCallback_ = nullptr;
}

void EnterNamePanel::CancelInput() {
    if (nameInputField) nameInputField->SetText("");
}

void EnterNamePanel::ActivateInputField() {
    if (nameInputField) nameInputField->ActivateInputField();
    isActivated_ = true;
}

void EnterNamePanel::DebugCallback() {
    if (onDebugCallback_) onDebugCallback_();
}

}  // namespace knickets
