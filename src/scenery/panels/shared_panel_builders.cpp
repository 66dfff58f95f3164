// The panels every place shares: the curtain between places, the one dialog and the "one moment" notice.
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/round_builders.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 LOGO{520, 260};
constexpr Vec2 NOTICE{520, 240};
constexpr float SPINNER = 72;
constexpr Vec2 DIALOG_BODY{600, 200};
}  // namespace

void BuildSceneTransitionPanel(Object& canvas) {
    // A friendly curtain: the sky, the logo and a word that something is coming.
    Object& host = canvas.AddChild("SceneTransitionPanel");
    host.Add<RectTransform>().Stretch();
    auto& sky = host.Add<UiImage>();
    sky.color = kit::Colours(Tone::Sky).tint;
    kit::Picture(host, "Logo", "logo", Color{1, 1, 1, 1}, LOGO).Host().Get<RectTransform>()->anchoredPosition = {0, 60};
    Text& words = kit::Label(host, "LoadingPopup/Message/Generic", kit::LABEL_SIZE, true);
    words.Host().Get<RectTransform>()->anchoredPosition = {0, -140};
    auto& panel = host.Add<SceneTransitionPanel>();
    ApplyPanelFlags(panel);
    panel.HideWithAnimation = false;
    host.SetActive(false);
}

void BuildDialogPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<DialogPanel>(canvas, "Dialog/Title", Tone::Sky);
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
    auto& spinner = kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Sky).main, {SPINNER, SPINNER});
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

void BuildLoadingPopupPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<LoadingPopupPanel>(canvas, "LoadingPopup/Title", Tone::Lemon, NOTICE);
    ApplyPanelFlags(panel);
    kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Lemon).main, {SPINNER, SPINNER});
    panel.loadingText = &kit::Words(card, "Message", "", kit::LABEL_SIZE, kit::Ink(), 0);
}

}  // namespace knickets::scenery
