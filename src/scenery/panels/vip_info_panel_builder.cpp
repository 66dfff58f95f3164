// A word for grown-ups on where VIP codes come from.
#include "engine/scene/object.hpp"
#include "progression/account/vip_info_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using kit::Tone;

namespace {
constexpr engine::Vec2 INFO_CARD{760, 440};
// The text area is 140 narrower and 220 shorter than the 760 by 440 card, which leaves margins at
// the sides and height for the title and the footer button.
constexpr engine::Vec2 INFO_BODY{620, 220};
}  // namespace

void BuildVIPInfoPanel(engine::Object& canvas) {
    auto [panel, card] = kit::Popup<VIPInfoPanel>(canvas, "VIPInfoPanel/VIPInformation", Tone::Sky, INFO_CARD);
    ApplyPanelFlags(panel);
    // The panel keeps pointers to these two texts, which belong to the card.
    panel.titleText = &kit::Label(card, VIPInfoPanel::TITLE_TERM);
    panel.bodyText = &kit::Paragraph(card, VIPInfoPanel::BODY_TERM, INFO_BODY, 28);
    // The click is bound to this panel's own Close.
    kit::RoundButton(kit::Footer(card), "Close", "tick", Tone::Mint).OnClickHandler().Add(panel, &VIPInfoPanel::Close);
}

}  // namespace knickets::scenery
