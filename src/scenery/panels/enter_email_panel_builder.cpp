// The newsletter form: the grown-up's address and the child's side by side with the keys.
#include "engine/scene/object.hpp"
#include "framework/ui/on_screen_keyboard.hpp"
#include "progression/account/enter_email_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/text_entry.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 EMAIL_CARD{1240, 540};
constexpr engine::Vec2 EMAIL_DESCRIPTION{400, 120};
constexpr float EMAIL_BOX_WIDTH = 400;
constexpr float EMAIL_SMALL_WORDS = 26;
}  // namespace

void BuildEnterEmailPanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<EnterEmailPanel>(canvas, "Newsletter/EmailTitle", Tone::Mint, EMAIL_CARD);
    ApplyPanelFlags(panel);
    auto& row = kit::Row(card);
    auto& form = kit::Column(row);
    kit::Paragraph(form, "Newsletter/EmailDescription", EMAIL_DESCRIPTION, EMAIL_SMALL_WORDS);
    kit::Label(form, "Newsletter/ParentEmail", EMAIL_SMALL_WORDS);
    engine::InputField& parent = kit::TextBox(form, "ParentEmail", "Newsletter/EmailPlaceholder", EMAIL_BOX_WIDTH,
                                              engine::InputField::ContentType::EmailAddress);
    kit::Label(form, "Newsletter/ChildEmail", EMAIL_SMALL_WORDS);
    engine::InputField& child = kit::TextBox(form, "ChildEmail", "Newsletter/EmailPlaceholder", EMAIL_BOX_WIDTH,
                                             engine::InputField::ContentType::EmailAddress);
    panel.parentEmailField = parent;
    panel.emailField = child;
    kit::Keyboard(row, parent, kit::Keys::Email).Serve(child);

    auto& footer = kit::Footer(card);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &EnterEmailPanel::Close);
    kit::RoundButton(footer, "Confirm", "tick", Tone::Mint).OnClickHandler().Add(panel, &EnterEmailPanel::NameEntered);
}

}  // namespace knickets::scenery
