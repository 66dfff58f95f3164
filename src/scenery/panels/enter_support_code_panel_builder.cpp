// Where a grown-up types the code our support team sent.
#include "engine/scene/object.hpp"
#include "progression/account/enter_support_code_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/text_entry.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 SUPPORT_CARD{900, 580};  // the words, the box and the keyboard clear of the buttons
constexpr float SUPPORT_BOX_WIDTH = 520;
}  // namespace

void BuildEnterSupportCodePanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<EnterSupportCodePanel>(canvas, "SupportCodePanel/Title", Tone::Sky, SUPPORT_CARD);
    ApplyPanelFlags(panel);
    kit::Label(card, "SupportCodePanel/Description", 28);
    engine::InputField& field = kit::TextBox(card, "Code", "SupportCodePanel/Placeholder", SUPPORT_BOX_WIDTH,
                                             engine::InputField::ContentType::Alphanumeric);
    panel.inputField = field;
    kit::Keyboard(card, field, kit::Keys::Letters);
    auto& footer = kit::Footer(card);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &EnterSupportCodePanel::Close);
    kit::RoundButton(footer, "Confirm", "tick", Tone::Mint)
        .OnClickHandler()
        .Add(panel, &EnterSupportCodePanel::ValidateCode);
}

}  // namespace knickets::scenery
