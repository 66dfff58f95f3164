// The VIP code screen: the doll line first, then the code on big keys. Opened after buying the VIP
// box it shows the other title and neither the close nor the info button.
#include "engine/scene/object.hpp"
#include "progression/account/enter_vip_panel.hpp"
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
constexpr engine::Vec2 VIP_CARD{900, 560};
constexpr float VIP_PICKER_WIDTH = 600;
constexpr float VIP_BOX_WIDTH = 520;
constexpr float VIP_SMALL_WORDS = 28;
constexpr float VIP_NEXT_WIDTH = 260;
}  // namespace

void BuildEnterVIPanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<EnterVIPanel>(canvas, "EnterVIPPanel/UseVIPCode", Tone::Grape, VIP_CARD);
    // The ribbon names the code screen; opened for a bought box, its own words stand there instead.
    panel.titleVIPCodeLabel = card.Find("Ribbon");
    panel.titleVIPIAPLabel = &kit::Label(card, "EnterVIPPanel/VIPPurchased").Host();

    auto& lines = kit::Column(card);
    lines.name = "GlimmieSelect";
    kit::Label(lines, "EnterVIPPanel/ChooseLine", VIP_SMALL_WORDS);
    panel.glimmieDropdown = &kit::Picker(lines, "Lines", VIP_PICKER_WIDTH);
    kit::PillButton(lines, "Continue", "EnterVIPPanel/Next", Tone::Mint, VIP_NEXT_WIDTH)
        .OnClickHandler()
        .Add(panel, &EnterVIPanel::ShowVipSelect);
    panel.glimmieSelectPanel = &lines;

    auto& code = kit::Column(card);
    code.name = "VipSelect";
    engine::InputField& field = kit::TextBox(code, "Code", "EnterVIPPanel/VIPCode", VIP_BOX_WIDTH,
                                             engine::InputField::ContentType::Alphanumeric);
    panel.vipInputField = field;
    kit::Keyboard(code, field, kit::Keys::Letters);
    panel.vipSelectPanel = &code;
    code.SetActive(false);

    auto& footer = kit::Footer(card);
    BetterButton& close = kit::RoundButton(footer, "Close", "cross", Tone::Peach);
    close.OnClickHandler().Add(panel, &EnterVIPanel::Close);
    panel.closeButton = &close.Host();
    BetterButton& info = kit::RoundButton(footer, "Info", "book", Tone::Sky);
    info.OnClickHandler().Add(panel, &EnterVIPanel::SetMessageText);
    panel.infoButton = &info.Host();
    BetterButton& confirm = kit::RoundButton(footer, "Confirm", "tick", Tone::Mint);
    confirm.OnClickHandler().Add(panel, &EnterVIPanel::ValidateCode);
    // Only the code step has a code to send.
    ApplyPanelFlags(panel);
}

}  // namespace knickets::scenery
