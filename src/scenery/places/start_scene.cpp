/*
 * Turns the splash street into the working first scene by hanging panels, a seal button and a
 * version line on its canvas. Two helpers build the popups, and BuildStartScene joins everything
 * up, ending with a StartSceneController on a root object of its own that is handed a pointer to
 * each part. Build order follows those links: the street and its canvas first, then the redirect
 * popup, then the information popup that points to it, and the controller last.
 */
#include "scenery/places/start_scene.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/panels/app_information_panel.hpp"
#include "framework/panels/redirect_message_panel.hpp"
#include "framework/services/start_scene_controller.hpp"
#include "framework/services/start_up_parts.hpp"
#include "framework/settings/constants.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/parent_gate_builder.hpp"
#include "scenery/places/splash_scene.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 START_INFO_CARD{820, 500};
constexpr Vec2 START_REDIRECT_CARD{620, 360};
// Body text 700 wide on a card of 820 leaves 120 units to share between the two sides.
constexpr float INFO_BODY_WIDTH = 700;
constexpr float SEAL_SIZE = 72;
constexpr float START_CORNER = 16;
constexpr float VERSION_SIZE = 24;

// Takes the redirect panel by reference because this panel keeps a pointer to it, so that one must
// be built first and live as long as this one. Both panels read their address from the same
// constant, which keeps them in step.
AppInformationPanel& InformationPanel(Object& canvas, RedirectMessagePanel& redirect) {
    auto [panel, card] =
        kit::Popup<AppInformationPanel>(canvas, "AppInformationPanel/Title", Tone::Grape, START_INFO_CARD);
    ApplyPanelFlags(panel);
    panel.siteAddress = Constants::General::SiteAddress();
    panel.redirectPanel = &redirect;
    kit::Paragraph(card, "AppInformationPanel/Body", {INFO_BODY_WIDTH, 220}, 28);
    // The two links are 300 wide each, so together they take 600 of the card's 820 and leave 220
    // for the gap and the margins. Longer translations have to fit within those widths.
    auto& links = kit::Row(card);
    kit::PillButton(links, "TermsOfUse", "AppInformationPanel/TermsOfUse", Tone::Sky, 300)
        .OnClickHandler()
        .Add(panel, &AppInformationPanel::TermsOfService);
    kit::PillButton(links, "Privacy", "AppInformationPanel/Privacy", Tone::Sky, 300)
        .OnClickHandler()
        .Add(panel, &AppInformationPanel::PrivacyPolicy);
    // The way on: dismissing the panel is what ends the first launch.
    auto& footer = kit::Footer(card);
    kit::PillButton(footer, "Continue", "AppInformationPanel/Continue", Tone::Mint, 260, "tick")
        .OnClickHandler()
        .Add(panel, &Panel::Close);
    return panel;
}

// The panel only offers the choice; cancel and accept both go to its own methods, so what each
// answer leads to is decided in RedirectMessagePanel and not here.
RedirectMessagePanel& RedirectPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<RedirectMessagePanel>(canvas, "RedirectMessagePanel/Title", Tone::Sky, START_REDIRECT_CARD);
    ApplyPanelFlags(panel);
    panel.siteAddress = Constants::General::SiteAddress();
    kit::Paragraph(card, "RedirectMessagePanel/Body", {520, 140}, 28);
    auto& footer = kit::Footer(card);
    kit::RoundButton(footer, "Cancel", "cross", Tone::Peach)
        .OnClickHandler()
        .Add(panel, &RedirectMessagePanel::OnCancel);
    kit::RoundButton(footer, "Accept", "tick", Tone::Mint).OnClickHandler().Add(panel, &RedirectMessagePanel::OnAccept);
    return panel;
}
}  // namespace

void BuildStartScene(Scene& scene) {
    Object& canvas = BuildSplashSet(scene);
    canvas.Add<QualitySelector>();
    auto& splash = canvas.Add<SplashLoadingPanel>();
    // Finds the label by the name BuildSplashSet gave it, as the controller's loadingText does
    // further down with "Loading".
    splash.ImageAndroid = canvas.Find("Title");
    // The children's-privacy seal in one corner, the version in the other.
    BetterButton& seal = kit::RoundButton(canvas, "Seal", "heart", Tone::Pink, SEAL_SIZE);
    auto& sealRect = *seal.Host().Get<RectTransform>();
    // With anchors and pivot all on the same corner, the offset is the margin itself: the seal
    // starts 16 units in from both edges on any screen shape.
    sealRect.anchorMin = sealRect.anchorMax = sealRect.pivot = {0, 0};
    sealRect.anchoredPosition = {START_CORNER, START_CORNER};
    seal.OnClickHandler().Add(splash, &SplashLoadingPanel::OnSealClicked);
    Text& version = kit::Words(canvas, "Version", "", VERSION_SIZE, kit::Paper(), 2);
    auto& versionRect = *version.Host().Get<RectTransform>();
    versionRect.anchorMin = versionRect.anchorMax = versionRect.pivot = {1, 0};
    // The pivot is the right-hand corner here, so x has to be negative to move inwards. The box is
    // 160 wide and ends 16 from the edge, so it reaches 176 units into the screen; right alignment
    // keeps the text against the margin however short it is.
    versionRect.anchoredPosition = {-START_CORNER, START_CORNER};
    versionRect.sizeDelta = {160, VERSION_SIZE * 1.4f};
    version.alignment = TextAlign::Right;
    version.Host().Add<VersionUpdater>();
    RedirectMessagePanel& redirect = RedirectPanel(canvas);
    AppInformationPanel& info = InformationPanel(canvas, redirect);
    // The start scene's own gate, over its terms link.
    ParentGatePanel& gate = BuildParentGatePanel(canvas);

    auto& controller = scene.CreateRoot("StartSceneController").Add<StartSceneController>();
    controller.splashScreenPanel = &splash;
    controller.infoPanel = &info;
    controller.redirectMessagePanel = &redirect;
    controller.parentGate = &gate;
    controller.loadingText = canvas.Find("Loading");
}

}  // namespace knickets::scenery
