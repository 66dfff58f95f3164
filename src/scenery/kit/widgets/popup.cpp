/*
 * Assembles a pop-up's backdrop, card and title ribbon, and the animation that shows and hides
 * them. PopupFrame must come first: it puts the Animator on the panel's object, which PreparePanel
 * then looks up for the panel component added in between. The animator controller is shared by all
 * pop-ups, and its clips reach the card by its child name. Footer adds an optional row to the
 * finished card.
 */
#include "scenery/kit/widgets/popup.hpp"

#include <algorithm>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/panels/panel.hpp"
#include "framework/panels/panel_hide_behaviour.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/ribbon_fit.hpp"
#include "scenery/kit/widgets/term_words.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::kit {

using namespace engine;

namespace {
constexpr float BACKDROP_ALPHA = 0.45f;
constexpr float CARD_RIM = 10;  // interface units of paper round the card
constexpr float RIBBON_HEIGHT = 100;
constexpr float RIBBON_RIM = 7;
constexpr float RIBBON_MARGIN = 70;  // beyond the title, each side
constexpr float RIBBON_MIN_WIDTH = 360;
// Serves both as the object's name and as the clips' target path, so the two cannot drift apart.
const char* const CARD = "Card";

std::shared_ptr<AnimatorController> BuildPopupController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Hide");
    auto& base = c->AddLayer("Base");
    // The card springs past its size and settles; the backdrop is there from the first frame.
    auto in = std::make_shared<AnimationClip>("PopIn", POPUP_IN_SECONDS);
    in->Scale(CARD, {{0, {0.2f, 0.2f, 1}},
                     {POPUP_IN_SECONDS * 0.55f, {1.08f, 1.08f, 1}},
                     {POPUP_IN_SECONDS * 0.8f, {0.97f, 1.02f, 1}},
                     {POPUP_IN_SECONDS, {1, 1, 1}}});
    auto out = std::make_shared<AnimationClip>("PopOut", POPUP_OUT_SECONDS);
    out->Scale(CARD, {{0, {1, 1, 1}}, {POPUP_OUT_SECONDS * 0.35f, {1.06f, 0.94f, 1}}, {POPUP_OUT_SECONDS, {0, 0, 1}}});
    base.AddState("Shown", in);
    // The behaviour sits on this state, so the panel's hide is tied to the closing animation.
    base.AddState("Hiding", out).AddBehaviour<PanelHideBehaviour>();
    // Leaving from any state lets a pop-up be hidden while it is still springing in.
    base.AddAnyStateTransition("Hiding").When("Hide");
    return c;
}

// "PausePanel/Title" gives "PausePanel"; a term without a slash, such as "Pause", gives
// "PausePanel" too.
std::string PanelName(const std::string& titleTerm) {
    const size_t slash = titleTerm.find('/');
    return slash == std::string::npos ? titleTerm + "Panel" : titleTerm.substr(0, slash);
}

/// A paper rim and a tinted face inside it, both sliced from `shape`.
Object& Framed(Object& parent, const std::string& name, const std::string& shape, Color face, Vec2 size, float rim) {
    Object& host = Picture(parent, name, shape, Paper(), size).Host();
    auto& inner = Picture(host, "Face", shape, face, size - Vec2{2 * rim});
    inner.Host().Get<RectTransform>()->Stretch();
    // On a stretched rectangle the size is relative to the parent, so a rim of 7 gives -14 and the
    // face follows when the frame is resized.
    inner.Host().Get<RectTransform>()->sizeDelta = Vec2{-2 * rim};
    // The card gets a layout group later, which would otherwise line the face up with the
    // contents.
    inner.Host().Add<LayoutElement>().ignoreLayout = true;
    return host;
}
}  // namespace

std::shared_ptr<const AnimatorController> PopupController() {
    // Built on the first call and kept for the rest of the run.
    static const std::shared_ptr<const AnimatorController> shared = BuildPopupController();
    return shared;
}

Object& PopupFrame(Object& canvas, const std::string& titleTerm, Tone tone, Vec2 size) {
    Object& host = canvas.AddChild(PanelName(titleTerm));
    host.Add<RectTransform>().Stretch();
    auto& animator = host.Add<Animator>();
    animator.controller = PopupController();
    animator.updateMode = Animator::UpdateMode::Unscaled;  // a pause pop-up stops the game's time

    auto& backdrop = Element(host, "Backdrop", {0, 0});
    backdrop.Stretch();
    auto& dim = backdrop.Host().Add<UiImage>();
    dim.color = Ink().WithAlpha(BACKDROP_ALPHA);  // and it keeps taps from the screen below

    Object& card = Framed(host, CARD, "card", Colours(Tone::Lemon).tint, size, CARD_RIM);
    MarkSolid(*card.Get<UiImage>(), CARD_SIDE_PIXELS);
    // The face is marked as well as the rim, since each is a picture of its own with its own
    // corners.
    MarkSolid(*card.Find("Face")->Get<UiImage>(), CARD_SIDE_PIXELS);
    auto& column = card.Add<VerticalLayoutGroup>();
    column.childAlignment = Alignment::MiddleCenter;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.spacing = GAP;
    // The larger value, 50 + 24 = 74, is for the top, where the lower half of the ribbon hangs
    // into the card.
    column.padding = {GAP * 2, GAP * 2, RIBBON_HEIGHT / 2 + GAP, GAP * 2};

    Object& ribbon = Element(card, "Ribbon", {RIBBON_MIN_WIDTH, RIBBON_HEIGHT}).Host();
    ribbon.Add<LayoutElement>().ignoreLayout = true;
    auto& ribbonRect = *ribbon.Get<RectTransform>();
    // Anchored to the middle of the top edge, the ribbon lies half above the card and half over
    // it.
    ribbonRect.anchorMin = ribbonRect.anchorMax = {0.5f, 1};
    ribbonRect.anchoredPosition = {0, 0};
    Text& title = Title(ribbon, titleTerm);
    // A title 300 wide gives a ribbon of 440; one of 200 would need 340 and gets the minimum of
    // 360.
    const float width = std::max(RIBBON_MIN_WIDTH, title.Host().Get<RectTransform>()->sizeDelta.x + 2 * RIBBON_MARGIN);
    ribbonRect.sizeDelta = {width, RIBBON_HEIGHT};
    // Later words for the same term get the room between the margins, not just the first title's
    // width.
    if (auto* fit = title.Host().Get<TermFit>()) fit->room = width - 2 * RIBBON_MARGIN;
    Object& band = Framed(ribbon, "Band", "pill-button", Colours(tone).main, {width, RIBBON_HEIGHT}, RIBBON_RIM);
    // The title had to be made first to be measured, so the band, added after it, would otherwise
    // be drawn on top.
    band.SetSiblingIndex(0);  // under the title
    auto& gloss = Picture(band, "Gloss", "pill-button", Paper().WithAlpha(0.35f), {width - 80, RIBBON_HEIGHT * 0.28f});
    gloss.pixelsPerUnitMultiplier = 2;
    gloss.Host().Get<RectTransform>()->anchoredPosition = {0, RIBBON_HEIGHT * 0.24f};
    // A title written later (a dialog's, another language's) gets a band that fits it.
    auto& fit = ribbon.Add<RibbonFit>();
    fit.title = title;
    fit.band = band.Get<RectTransform>();
    fit.gloss = gloss.Host().Get<RectTransform>();
    fit.margin = RIBBON_MARGIN;
    fit.minWidth = RIBBON_MIN_WIDTH;
    // The ribbon may grow as wide as the card, but the limit never falls below the minimum width.
    fit.maxWidth = std::max(size.x, RIBBON_MIN_WIDTH);
    fit.Fit();
    return card;
}

Object& Footer(Object& card) {
    Object& row = Row(card);
    row.Add<LayoutElement>().ignoreLayout = true;
    auto& rect = *row.Get<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    // The row's centre sits 10 units below the card's bottom edge.
    rect.anchoredPosition = {0, -CARD_RIM};
    return row;
}

// Expects the Animator to be on the panel's object already, and leaves that object inactive.
void PreparePanel(Panel& panel) {
    panel.panelAnimator = panel.Host().Get<Animator>();
    panel.appearSound = AudioClip::Load("Audio/Effects/pop-in.ogg");
    panel.disappearSound = AudioClip::Load("Audio/Effects/pop-out.ogg");
    panel.Host().SetActive(false);  // until it is shown
}

}  // namespace knickets::kit
