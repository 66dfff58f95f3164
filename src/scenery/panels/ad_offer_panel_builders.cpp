// The three advert offers: a picture of the reward, a line saying what a short video gives, and a big
// "watch" button beside the cross. Each lies over what it doubles.
#include <string>

#include "economy/ads/ad_offer_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;
using kit::Tone;

namespace {

// The card is in interface units and wider than it is high, with room for the reward, the line of
// text and the footer one above another.
constexpr Vec2 OFFER_CARD{640, 420};
constexpr float OFFER_REWARD_ICON = 150;
constexpr float OFFER_BADGE_SIZE = 64;
constexpr float OFFER_WATCH_WIDTH = 300;

struct AdOfferLook {
    std::string kind;   // the panel's kind, which is also its terms' first part
    std::string icon;   // the reward
    std::string badge;  // words on the reward: "x2", "+1", "+?"
    Tone tone;
};

// Builds one offer for the panel class P, which must have Close and TickPressed for the two
// buttons. The kind is the stem of three terms: "DoubleGiftPanel" needs DoubleGiftPanel/Title,
// DoubleGiftPanel/Body and DoubleGiftPanel/Watch in the table, or those words come out empty and
// an error is logged.
template <class P>
void BuildAdOffer(Object& canvas, const AdOfferLook& look) {
    auto [panel, card] = kit::Popup<P>(canvas, look.kind + "/Title", look.tone, OFFER_CARD);
    ApplyPanelFlags(panel);
    Object& reward = kit::Element(card, "Reward", Vec2{OFFER_REWARD_ICON}).Host();
    // Tells the card's layout to keep a square of 150 for the reward, whose parts are then placed
    // by hand inside it.
    auto& size = reward.Add<LayoutElement>();
    size.preferredWidth = size.preferredHeight = OFFER_REWARD_ICON;
    UiImage& picture = kit::Picture(reward, "Picture", look.icon, Color{1, 1, 1, 1}, Vec2{OFFER_REWARD_ICON});
    picture.preserveAspect = true;
    // The burst is made after the picture, so it is moved to the first place among the children to
    // lie behind it.
    kit::RayBurst(reward, {0, 0, 0}, OFFER_REWARD_ICON * 0.8f, look.tone).SetSiblingIndex(0);
    kit::Sparkles(reward, {0, 0, 0}, OFFER_REWARD_ICON * 0.6f, 0);
    Text& badge = kit::Words(reward, "Badge", look.badge, OFFER_BADGE_SIZE, kit::Paper(), OFFER_BADGE_SIZE * 0.12f);
    // Words outlines in ink; this swaps it for the darker shade of the offer's own tone.
    badge.outlineColor = kit::Colours(look.tone).shade;
    // With an icon of 150 the badge sits at 67.5 across and -45 down, towards a corner, so the
    // middle of the picture stays clear.
    kit::Place(badge.Host(), {OFFER_REWARD_ICON * 0.45f, -OFFER_REWARD_ICON * 0.3f});
    kit::Label(card, look.kind + "/Body");

    Object& footer = kit::Footer(card);
    footer.name = "Footer";
    kit::RoundButton(footer, "Close", "cross", Tone::Peach).OnClickHandler().Add(panel, &P::Close);
    kit::PillButton(footer, "Watch", look.kind + "/Watch", Tone::Mint, OFFER_WATCH_WIDTH, "play")
        .OnClickHandler()
        .Add(panel, &P::TickPressed);
}

}  // namespace

void BuildDoubleCoinsPanel(Object& canvas) {
    // The badge is fixed text, so "+?" promises no amount, where the other two offers can say x2
    // and +1.
    BuildAdOffer<DoubleCoinsPanel>(canvas, {"DoubleCoinsPanel", "coin", "+?", Tone::Lemon});
}

void BuildDoubleGiftPanel(Object& canvas) {
    BuildAdOffer<DoubleGiftPanel>(canvas, {"DoubleGiftPanel", "gift", "x2", Tone::Pink});
}

void BuildDoubleKnicketPanel(Object& canvas) {
    BuildAdOffer<DoubleKnicketPanel>(canvas, {"DoubleKnicketPanel", "blind-box", "+1", Tone::Grape});
}

}  // namespace knickets::scenery
