#pragma once
// Where the grown-up types the code the newsletter mailed them; they may also have it sent again or
// start over with another address.
#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class EnterVerificationCodePanel : public Panel {
public:
    engine::Ref<engine::InputField> verificationField;
    engine::Ref<engine::Text> email_text;

    void OnShow() override;
    void VerificationCodeEntered();
    void ResendVerificationEmail();
    void ResetProcess();
    void VerificationFailed();
    void VerificationSucceeded() {}
};

}  // namespace knickets
