#include "scenery/places/start_scene.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/panels/app_information_panel.hpp"
#include "framework/panels/redirect_message_panel.hpp"
#include "framework/services/start_scene_controller.hpp"
#include "framework/services/start_up_parts.hpp"
#include "framework/settings/constants.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/places/splash_scene.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {
constexpr Vec2 INFO_CARD{820, 500};
constexpr Vec2 REDIRECT_CARD{620, 360};
constexpr float BODY_WIDTH = 700;

AppInformationPanel& InformationPanel(Object& canvas, RedirectMessagePanel& redirect) {
    auto [panel, card] = kit::Popup<AppInformationPanel>(canvas, "AppInformationPanel/Title", Tone::Grape, INFO_CARD);
    ApplyPanelFlags(panel);
    panel.siteAddress = Constants::General::SiteAddress();
    panel.redirectPanel = &redirect;
    kit::Paragraph(card, "AppInformationPanel/Body", {BODY_WIDTH, 220}, 28);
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

RedirectMessagePanel& RedirectPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<RedirectMessagePanel>(canvas, "RedirectMessagePanel/Title", Tone::Sky, REDIRECT_CARD);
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
    auto& splash = canvas.Add<SplashLoadingPanel>();
    splash.ImageAndroid = canvas.Find("Title");
    RedirectMessagePanel& redirect = RedirectPanel(canvas);
    AppInformationPanel& info = InformationPanel(canvas, redirect);

    auto& controller = scene.CreateRoot("StartSceneController").Add<StartSceneController>();
    controller.splashScreenPanel = &splash;
    controller.infoPanel = &info;
    controller.redirectMessagePanel = &redirect;
}

}  // namespace knickets::scenery
