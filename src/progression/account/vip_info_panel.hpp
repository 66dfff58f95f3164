#pragma once
// A word for grown-ups on where VIP codes come from.
#include "engine/core/ref.hpp"
#include "engine/text/text.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class VIPInfoPanel : public Panel {
public:
    static constexpr const char* TITLE_TERM = "Parse/VIP/Error/CodeHelpTextTitle";
    static constexpr const char* BODY_TERM = "Parse/VIP/Error/CodeHelpTextBody";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;

    void OnShow() override { SetCopyText(); }
    void SetCopyText();
};

}  // namespace knickets
