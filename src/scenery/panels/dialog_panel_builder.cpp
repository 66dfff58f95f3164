// The one dialog: its words on a card, a tick and a cross, and a spinner for "please wait"; and the dark
// backdrop behind a dialog that must be answered.
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/black_background_panel.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 DIALOG_BODY{600, 200};
constexpr float DIALOG_SPINNER = 72;
// Shorter than the kit's pop-up: a question over the store keeps its tick and cross clear of the store's
// own close button below, so that only one cross is in sight.
constexpr Vec2 DIALOG_CARD{720, 340};
}  // namespace

void BuildDialogPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<DialogPanel>(canvas, "Dialog/Title", Tone::Sky, DIALOG_CARD);
    ApplyPanelFlags(panel);
    // The ribbon carries the dialog's own title in place of the kit's.
    if (Object* ribbon = card.Find("Ribbon"))
        if (Text* title = ribbon->GetInChildren<Text>(true)) panel.titleText = title;
    Text& body = kit::Words(card, "Body", "", kit::LABEL_SIZE, kit::Ink(), 0);
    body.wrap = true;
    body.Host().Get<RectTransform>()->sizeDelta = DIALOG_BODY;
    if (auto* element = body.Host().Get<LayoutElement>()) {
        element->preferredWidth = DIALOG_BODY.x;
        element->preferredHeight = DIALOG_BODY.y;
    }
    panel.bodyText = &body;
    auto& spinner =
        kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Sky).main, {DIALOG_SPINNER, DIALOG_SPINNER});
    panel.progressSpinner = spinner.Host();
    auto& row = kit::Footer(card);
    panel.buttonParent = row;
    BetterButton& tick = kit::RoundButton(row, "Tick", "tick", Tone::Mint);
    tick.OnClickHandler().Add(panel, &DialogPanel::OnTickPressed);
    panel.yesButton = tick.Host();
    BetterButton& cross = kit::RoundButton(row, "Cross", "cross", Tone::Peach);
    cross.OnClickHandler().Add(panel, &DialogPanel::OnClosePressed);
    panel.noButton = cross.Host();
}

void BuildBlackBackgroundPanel(Object& canvas) {
    // The game is hidden behind it, and a touch that misses the dialog lands on it and goes no further.
    Object& host = canvas.AddChild("BlackBackgroundPanel");
    host.Add<RectTransform>().Stretch();
    auto& dark = host.Add<UiImage>();
    dark.color = kit::Ink();
    dark.raycastTarget = true;
    auto& panel = host.Add<BlackBackgroundPanel>();
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
