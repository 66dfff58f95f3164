#pragma once
// The newsletter form: the grown-up's address, which gets the code, and the child's, which is
// subscribed once the code is back.
#include "engine/core/ref.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class EnterEmailPanel : public Panel {
public:
    static constexpr const char* CHILD_EMAIL_KEY = "ChildEmail";

    engine::Ref<engine::InputField> emailField;  // the child's address
    engine::Ref<engine::InputField> parentEmailField;

    void OnShow() override;
    /// The confirm button.
    void NameEntered();
};

}  // namespace knickets
