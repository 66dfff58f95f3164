// The coins a free-coins video won: a heap of coins in a burst of rays, and the count running up.
#include "economy/ads/ad_reward_coin_panel.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr Vec2 REWARD_CARD{560, 420};
constexpr float REWARD_COIN_ICON = 150;
constexpr float REWARD_COUNT_SIZE = 88;
}  // namespace

void BuildAdRewardCoinPanel(Object& canvas) {
    auto [panel, card] =
        kit::Popup<AdRewardCoinPanel>(canvas, "AdRewardCoinPanel/Title", kit::Tone::Lemon, REWARD_CARD);
    ApplyPanelFlags(panel);
    // The area is two icons wide, 300 by 150: the coin takes the left half and the count the
    // right.
    Object& coins = kit::Element(card, "Coins", {REWARD_COIN_ICON * 2, REWARD_COIN_ICON}).Host();
    auto& size = coins.Add<LayoutElement>();
    size.preferredWidth = REWARD_COIN_ICON * 2;
    size.preferredHeight = REWARD_COIN_ICON;
    // Made before the coin, so it already lies behind it and needs no reordering. The burst, the
    // coin and the sparkles share one centre, 75 left of the middle.
    kit::RayBurst(coins, {-REWARD_COIN_ICON / 2, 0, 0}, REWARD_COIN_ICON * 0.8f, kit::Tone::Lemon);
    UiImage& coin = kit::Picture(coins, "Coin", "coin", Color{1, 1, 1, 1}, Vec2{REWARD_COIN_ICON});
    kit::Place(coin.Host(), {-REWARD_COIN_ICON / 2, 0});
    kit::Sparkles(coins, {-REWARD_COIN_ICON / 2, 0, 0}, REWARD_COIN_ICON * 0.6f, 0);
    // The rectangle is measured for "0" alone. Wrapping is off in Words, so a longer number stays
    // on one line instead of breaking inside that narrow width.
    Text& count = kit::Words(coins, "Count", "0", REWARD_COUNT_SIZE, kit::Paper(), REWARD_COUNT_SIZE * 0.12f);
    count.outlineColor = kit::Colours(kit::Tone::Lemon).shade;
    // Half an icon and 10 more puts the count's centre 85 right of the middle.
    kit::Place(count.Host(), {REWARD_COIN_ICON / 2 + 10, 0});
    // The panel reaches the count through this reference, so it has to be the text made above.
    panel.coinAmount = count;
    panel.celebrateSound = AudioClip::Load("Audio/Effects/success.ogg");

    Object& footer = kit::Footer(card);
    footer.name = "Footer";
    // The tick is bound to Close alone, so anything that must happen on collecting has to be part
    // of Close.
    kit::RoundButton(footer, "Collect", "tick", kit::Tone::Mint).OnClickHandler().Add(panel, &AdRewardCoinPanel::Close);
}

}  // namespace knickets::scenery
