/*
 * Empties the newsletter form when it is shown and passes what was typed on to the sign-up.
 */
#include "progression/account/enter_email_panel.hpp"

#include "framework/prefs/qf_player_prefs.hpp"
#include "progression/account/email_controller.hpp"

namespace knickets {

void EnterEmailPanel::OnShow() {
    if (emailField) emailField->SetText("");
    if (parentEmailField) parentEmailField->SetText("");
}

void EnterEmailPanel::NameEntered() {
    const std::string child = emailField ? emailField->Text() : "";
    const std::string parent = parentEmailField ? parentEmailField->Text() : "";
    QFPlayerPrefs::SetString(CHILD_EMAIL_KEY, child);
    QFPlayerPrefs::Save();
    // Order matters: the grown-up's address goes first, as the one that gets the code.
    if (EmailController* controller = EmailController::Instance()) controller->RegisterEmail(parent, child);
}

}  // namespace knickets
