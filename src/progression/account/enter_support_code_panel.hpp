#pragma once
// Where a grown-up types a code our support team gave them, for gems, keys or a level.
#include "engine/core/ref.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class EnterSupportCodePanel : public Panel {
public:
    engine::Ref<engine::InputField> inputField;

    void OnShow() override;
    void ValidateCode();
};

}  // namespace knickets
