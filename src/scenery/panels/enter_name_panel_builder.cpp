// Naming the book: the title as it reads now, a box and big letter keys.
#include "engine/scene/object.hpp"
#include "progression/account/enter_name_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/text_entry.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 NAME_CARD{900, 580};
constexpr float NAME_BOX_WIDTH = 520;
constexpr int NAME_LONGEST_NAME = 16;  // characters: a book's title has room for this many
}  // namespace

void BuildEnterNamePanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<EnterNamePanel>(canvas, "EnterNamePanel/Title", Tone::Pink, NAME_CARD);
    ApplyPanelFlags(panel);
    panel.nameHeader = &kit::Label(card, EnterNamePanel::DEFAULT_TITLE);
    engine::InputField& field = kit::TextBox(card, "Name", "EnterNamePanel/Placeholder", NAME_BOX_WIDTH);
    field.characterLimit = NAME_LONGEST_NAME;
    panel.nameInputField = field;
    kit::Keyboard(card, field, kit::Keys::Letters);
    auto& footer = kit::Footer(card);
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &EnterNamePanel::Close);
    kit::RoundButton(footer, "Clear", "restart", Tone::Lemon).OnClickHandler().Add(panel, &EnterNamePanel::CancelInput);
    // The tick stores the name and only then closes.
    BetterButton& confirm = kit::RoundButton(footer, "Confirm", "tick", Tone::Mint);
    confirm.OnClickHandler().Add(panel, &EnterNamePanel::UpdateName);
    confirm.OnClickHandler().Add(panel, &EnterNamePanel::Close);
}

}  // namespace knickets::scenery
