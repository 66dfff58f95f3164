// The "one moment" notice while a request or a code check runs.
#include "engine/scene/object.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
// Small enough for a title, the spinner and a line of words.
constexpr Vec2 LOADING_NOTICE{520, 240};
constexpr float NOTICE_SPINNER = 72;
}  // namespace

// The spinner goes into the card before the message, so it stands above the words.
void BuildLoadingPopupPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<LoadingPopupPanel>(canvas, "LoadingPopup/Title", Tone::Lemon, LOADING_NOTICE);
    ApplyPanelFlags(panel);
    kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Lemon).main, {NOTICE_SPINNER, NOTICE_SPINNER});
    // The message starts empty for the panel to fill in. The panel keeps only a pointer; the text
    // itself belongs to the card.
    panel.loadingText = &kit::Words(card, "Message", "", kit::LABEL_SIZE, kit::Ink(), 0);
}

}  // namespace knickets::scenery
