/*
 * Takes a typed support code, refuses an empty one with a message and hands anything else to
 * MasterController for checking.
 */
#include "progression/account/enter_support_code_panel.hpp"

#include "framework/services/master_controller.hpp"
#include "progression/account/account_dialogs.hpp"

namespace knickets {

void EnterSupportCodePanel::OnShow() {
    if (inputField) inputField->SetText("");
}

void EnterSupportCodePanel::ValidateCode() {
    const std::string code = inputField ? inputField->Text() : "";
    if (code.empty()) {
        account::ShowMessage("Parse/VIP/Error/InvalidCode");
        return;
    }
    if (MasterController* master = MasterController::Instance()) master->ValidateSupportCode(code);
    // The field is emptied whatever the outcome, ready for another code.
    if (inputField) inputField->SetText("");
}

}  // namespace knickets
