// The code the newsletter mailed: the address it went to, a box with number keys, and the ways out
// when no mail came.
#include "engine/scene/object.hpp"
#include "progression/account/enter_verification_code_panel.hpp"
#include "scenery/kit/palette.hpp"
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
// Shown over the address form, which stays up beneath it: as large, so that none of the form shows past it.
constexpr engine::Vec2 CODE_CARD{1240, 540};
constexpr engine::Vec2 CODE_DESCRIPTION{420, 110};
constexpr float CODE_BOX_WIDTH = 380;
constexpr float CODE_SMALL_WORDS = 26;
constexpr float CODE_LINK_WIDTH = 300;
}  // namespace

void BuildEnterVerificationCodePanel(engine::Object& canvas) {
    auto [panel, card] =
        kit::Popup<EnterVerificationCodePanel>(canvas, "Newsletter/VerificationTitle", Tone::Mint, CODE_CARD);
    ApplyPanelFlags(panel);
    auto& row = kit::Row(card);
    auto& left = kit::Column(row);
    kit::Paragraph(left, "Newsletter/VerificationDescription", CODE_DESCRIPTION, CODE_SMALL_WORDS);
    panel.email_text = &kit::Words(left, "Email", "", CODE_SMALL_WORDS, kit::Ink(), 0);
    engine::InputField& code = kit::TextBox(left, "Code", "Newsletter/VerificationPlaceholder", CODE_BOX_WIDTH,
                                            engine::InputField::ContentType::IntegerNumber);
    panel.verificationField = code;
    auto& right = kit::Column(row);
    kit::Keyboard(right, code, kit::Keys::Digits);
    kit::Label(right, "Newsletter/VerificationProblems", CODE_SMALL_WORDS);
    kit::PillButton(right, "Resend", "Newsletter/ResendEmail", Tone::Sky, CODE_LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &EnterVerificationCodePanel::ResendVerificationEmail);
    kit::PillButton(right, "Restart", "Newsletter/UseDifferentEmail", Tone::Lemon, CODE_LINK_WIDTH)
        .OnClickHandler()
        .Add(panel, &EnterVerificationCodePanel::ResetProcess);

    auto& footer = kit::Footer(card);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach)
        .OnClickHandler()
        .Add(panel, &EnterVerificationCodePanel::Close);
    kit::RoundButton(footer, "Confirm", "tick", Tone::Mint)
        .OnClickHandler()
        .Add(panel, &EnterVerificationCodePanel::VerificationCodeEntered);
}

}  // namespace knickets::scenery
