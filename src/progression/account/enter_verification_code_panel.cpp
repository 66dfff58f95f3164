/*
 * Lets the player enter the mailed code, ask for another mail or start over, passing each to
 * EmailController; a refused code comes back through VerificationFailed.
 */
#include "progression/account/enter_verification_code_panel.hpp"

#include "progression/account/email_controller.hpp"

namespace knickets {

void EnterVerificationCodePanel::OnShow() {
    if (verificationField) verificationField->SetText("");
    if (email_text) email_text->SetText(EmailController::CachedEmail());
}

void EnterVerificationCodePanel::VerificationCodeEntered() {
    if (EmailController* controller = EmailController::Instance())
        controller->VerifyEmail(verificationField ? verificationField->Text() : "");
}

void EnterVerificationCodePanel::ResendVerificationEmail() {
    if (EmailController* controller = EmailController::Instance()) controller->SendVerificationEmail();
}

// Closes first, because Reset clears the sign-up and opens the address form again.
void EnterVerificationCodePanel::ResetProcess() {
    Close();
    if (EmailController* controller = EmailController::Instance()) controller->Reset();
}

// Called by ValidateRoutine; the panel is not closed, so another code can be typed.
void EnterVerificationCodePanel::VerificationFailed() {
    if (verificationField) verificationField->SetText("");
}

}  // namespace knickets
