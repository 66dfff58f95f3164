// The promotion clip, full screen over everything; a tap on it opens the promoted app's page, the
// cross leaves early.
#include "engine/scene/object.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "progression/account/cross_promo_ad_panel.hpp"
#include "progression/account/cross_promo_player.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/panels/account_panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"

namespace knickets::scenery {

namespace {
constexpr float PROMO_CLOSE_MARGIN = 24;  // from the screen's top right corner
// The large clip's, 1280 x 800, which every screen wider than 640 pixels plays.
constexpr float PROMO_CLIP_ASPECT = 1280.f / 800.f;
}  // namespace

void BuildCrossPromoAdPanel(engine::Object& canvas) {
    engine::Object& host = canvas.AddChild("CrossPromoAdPanel");
    host.Add<engine::RectTransform>().Stretch();
    auto& black = host.Add<engine::UiImage>();
    black.color = kit::Ink();  // behind the clip's letterbox, and it keeps taps from below
    auto& panel = host.Add<CrossPromoAdPanel>();
    panel.HideWithAnimation = false;

    // The whole clip in the middle, unsquashed: the ink shows above and below it, or beside it.
    engine::Object& clip = host.AddChild("Clip");
    clip.Add<engine::RectTransform>().Stretch();
    auto& fitter = clip.Add<engine::AspectRatioFitter>();
    fitter.aspectMode = engine::AspectRatioFitter::Mode::FitInParent;
    fitter.aspectRatio = PROMO_CLIP_ASPECT;
    auto& screen = clip.Add<engine::RawImage>();
    clip.Add<BetterButton>().OnClickHandler().Add(panel, &CrossPromoAdPanel::OnClick);
    CrossPromoPlayer::crossPromoAdCamera = screen;

    BetterButton& close = kit::RoundButton(host, "Close", "cross", kit::Tone::Peach);
    auto& rect = *close.Host().Get<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-kit::ROUND_BUTTON_SIZE / 2 - PROMO_CLOSE_MARGIN,
                             -kit::ROUND_BUTTON_SIZE / 2 - PROMO_CLOSE_MARGIN};
    close.OnClickHandler().Add(panel, &CrossPromoAdPanel::Close);
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
