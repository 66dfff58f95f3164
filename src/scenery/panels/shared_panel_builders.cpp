// The panels every place shares: the curtain between places, the one dialog and the "one moment" notice.
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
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
constexpr Vec2 CURTAIN_LOGO{520, 260};
constexpr Vec2 LOADING_NOTICE{520, 240};
// Shared by the dialog and the loading notice, so a change shows in both.
constexpr float NOTICE_SPINNER = 72;
constexpr float BREATH_SECONDS = 1.4f;
constexpr Vec2 DIALOG_BODY{600, 200};
/// The curtain's logo breathes, so the wait never looks stuck; on real time, as loads are.
std::shared_ptr<const AnimatorController> BreathingController() {
    // Built on the first call and shared by later ones. It is handed out as const, since a change
    // would reach every curtain that uses it.
    static const auto shared = [] {
        auto c = std::make_shared<AnimatorController>();
        auto breathe = std::make_shared<AnimationClip>("Breathe", BREATH_SECONDS, true);
        // At 0.7 seconds the logo is 6% wider and 4% lower, 551.2 by 249.6 instead of 520 by 260.
        // The first and last keys are equal, so the loop closes without a jump. "Logo" must match
        // the name of the picture under the animator's host.
        breathe->Scale("Logo", {{0, {1, 1, 1}}, {BREATH_SECONDS / 2, {1.06f, 0.96f, 1}}, {BREATH_SECONDS, {1, 1, 1}}});
        c->AddLayer("Base").AddState("Breathe", breathe);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return shared;
}
}  // namespace

void BuildSceneTransitionPanel(Object& canvas) {
    // A friendly curtain: the sky, the logo and a word that something is coming.
    Object& host = canvas.AddChild("SceneTransitionPanel");
    host.Add<RectTransform>().Stretch();
    auto& sky = host.Add<UiImage>();
    sky.color = kit::Colours(Tone::Sky).tint;
    // The logo is 260 high and sits 60 up, so it reaches down to -70; the words at -140 keep clear
    // of it.
    kit::Picture(host, "Logo", "logo", Color{1, 1, 1, 1}, CURTAIN_LOGO).Host().Get<RectTransform>()->anchoredPosition =
        {0, 60};
    Text& words = kit::Label(host, "LoadingPopup/Message/Generic", kit::LABEL_SIZE, true);
    words.Host().Get<RectTransform>()->anchoredPosition = {0, -140};
    auto& breathing = host.Add<Animator>();
    breathing.controller = BreathingController();
    breathing.updateMode = Animator::UpdateMode::Unscaled;
    auto& panel = host.Add<SceneTransitionPanel>();
    ApplyPanelFlags(panel);
    // Set after ApplyPanelFlags, so that it holds whatever the flags say.
    panel.HideWithAnimation = false;
    host.SetActive(false);
}

// Adds the body, spinner and buttons in the order they stand on the card. Words and visible parts
// are left to the panel, which gets a handle to each.
void BuildDialogPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<DialogPanel>(canvas, "Dialog/Title", Tone::Sky);
    ApplyPanelFlags(panel);
    // The ribbon carries the dialog's own title in place of the kit's.
    if (Object* ribbon = card.Find("Ribbon"))
        if (Text* title = ribbon->GetInChildren<Text>(true)) panel.titleText = title;
    Text& body = kit::Words(card, "Body", "", kit::LABEL_SIZE, kit::Ink(), 0);
    body.wrap = true;
    body.Host().Get<RectTransform>()->sizeDelta = DIALOG_BODY;
    // The card lays out its children, so the size is given as a preferred size too; sizeDelta
    // alone could be overruled by the layout.
    if (auto* element = body.Host().Get<LayoutElement>()) {
        element->preferredWidth = DIALOG_BODY.x;
        element->preferredHeight = DIALOG_BODY.y;
    }
    panel.bodyText = &body;
    auto& spinner =
        kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Sky).main, {NOTICE_SPINNER, NOTICE_SPINNER});
    panel.progressSpinner = spinner.Host();
    auto& row = kit::Footer(card);
    // The panel holds the row as well as both buttons, so it can reach the footer as a whole or
    // either button alone.
    panel.buttonParent = row;
    BetterButton& tick = kit::RoundButton(row, "Tick", "tick", Tone::Mint);
    tick.OnClickHandler().Add(panel, &DialogPanel::OnTickPressed);
    panel.yesButton = tick.Host();
    BetterButton& cross = kit::RoundButton(row, "Cross", "cross", Tone::Peach);
    cross.OnClickHandler().Add(panel, &DialogPanel::OnClosePressed);
    panel.noButton = cross.Host();
}

// A spinner and a message with no button added here, so the child is given nothing to press while
// waiting. Only the message is handed to the panel; the spinner, unlike the dialog's, is not.
void BuildLoadingPopupPanel(Object& canvas) {
    auto [panel, card] = kit::Popup<LoadingPopupPanel>(canvas, "LoadingPopup/Title", Tone::Lemon, LOADING_NOTICE);
    ApplyPanelFlags(panel);
    kit::Picture(card, "Spinner", "sparkle", kit::Colours(Tone::Lemon).main, {NOTICE_SPINNER, NOTICE_SPINNER});
    panel.loadingText = &kit::Words(card, "Message", "", kit::LABEL_SIZE, kit::Ink(), 0);
}

}  // namespace knickets::scenery
