// Collector coins won: a pill beside the meter with the tier's coin and its count going up.
#include "economy/profile/collectors_coin_panel.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/binding/observer_text.hpp"
#include "framework/panels/panel_hide_behaviour.hpp"
#include "scenery/kit/effects.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/panels/store_panel_builders.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {

constexpr Vec2 COLLECTOR_PILL_SIZE{250, 96};
constexpr Vec2 COLLECTOR_PLACE{0, -150};  // under the top edge, in the middle, clear of the meter
constexpr float COLLECTOR_COIN_SIZE = 78;
constexpr float COLLECTOR_COUNT_SIZE = 52;
constexpr float COLLECTOR_COUNT_SECONDS = 0.8f;

// Bronze, silver and gold are the coin picture tinted.
const Color BRONZE = Color::Hex("#e0915a");
const Color SILVER = Color::Hex("#dfe6f0");
const Color GOLD = Color::Hex("#ffe07a");

}  // namespace

void BuildCollectorsCoinPanel(Object& canvas) {
    Object& host = canvas.AddChild("CollectorsCoinPanel");
    auto& place = host.Add<RectTransform>();
    place.anchorMin = place.anchorMax = {0.5f, 1};
    place.anchoredPosition = COLLECTOR_PLACE;
    place.sizeDelta = COLLECTOR_PILL_SIZE;
    UiImage& pill = kit::Picture(host, "Pill", "pill-button", kit::Paper(), COLLECTOR_PILL_SIZE);
    pill.type = UiImage::Type::Sliced;
    Object& row = kit::Row(pill.Host());
    Object& coins = kit::Element(row, "Coin", {COLLECTOR_COIN_SIZE, COLLECTOR_COIN_SIZE}).Host();
    auto& panel = host.Add<CollectorsCoinPanel>();
    panel.Bronze = kit::Picture(coins, "Bronze", "coin", BRONZE, {COLLECTOR_COIN_SIZE, COLLECTOR_COIN_SIZE}).Host();
    panel.Silver = kit::Picture(coins, "Silver", "coin", SILVER, {COLLECTOR_COIN_SIZE, COLLECTOR_COIN_SIZE}).Host();
    panel.Gold = kit::Picture(coins, "Gold", "coin", GOLD, {COLLECTOR_COIN_SIZE, COLLECTOR_COIN_SIZE}).Host();
    Text& count = kit::Words(row, "Count", "0", COLLECTOR_COUNT_SIZE, kit::Ink(), 0);
    panel.coinText = count;
    auto& observer = count.Host().Add<ObserverText>();
    observer.changeStyle = TextChangeStyle::Tween;
    observer.tweenTime = COLLECTOR_COUNT_SECONDS;
    panel.observer = observer;
    kit::PreparePanel(panel);
    panel.HideWithAnimation = false;  // it has no pop animation of its own: it pops by tween
    ApplyPanelFlags(panel);
    host.SetActive(false);
}

}  // namespace knickets::scenery
