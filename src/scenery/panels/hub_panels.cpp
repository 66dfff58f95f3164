// The hub's HUD: the map in the bottom-left corner, the quests and the book in the bottom-right, the
// settings at the top right with the event's button and the free gift under it, and the gems and keys under the level
// bar, each opening the store on its page, with the starter pack's offer below them while it runs; the coin meter and
// the level bar are panels of their own beside it.
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/binding/observer_text.hpp"
#include "hub/hud/hud_panel.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/cafe_panel_builders.hpp"
#include "scenery/panels/gift_button_builder.hpp"
#include "scenery/panels/panel_builders.hpp"
#include "scenery/panels/panel_table.hpp"
#include "scenery/places/master_parts.hpp"

namespace knickets::scenery {

using engine::Vec2;

namespace hud_layout {
constexpr float EDGE = 24 + kit::ROUND_BUTTON_SIZE / 2;  // from the screen's edge to a button's middle
constexpr float BUTTON_STEP = kit::ROUND_BUTTON_SIZE + 16;
constexpr float COUNTDOWN_SIZE = 26;
constexpr float COUNTDOWN_WIDTH = 220;
constexpr float COUNTDOWN_BELOW = kit::ROUND_BUTTON_SIZE / 2 + 4;  // the countdown hangs under its button
constexpr float GIFT_DROP = 40;                                    // clears the event's countdown above the gift

engine::Object& Corner(HUDPanel& hud, const char* name, const char* icon, kit::Tone tone, Vec2 anchor, Vec2 offset,
                       void (HUDPanel::*handler)()) {
    BetterButton& button = kit::RoundButton(hud.Host(), name, icon, tone);
    auto* rect = button.Host().Get<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = offset;
    button.OnClickHandler().Add(hud, [&hud, handler] { (hud.*handler)(); });
    return button.Host();
}

constexpr float PURSE_WIDTH = 190;
constexpr float PURSE_ICON = 60;
constexpr float PURSE_COUNT_SIZE = 40;
constexpr float PURSE_GAP = 16;
constexpr float PURSE_DROP = 160;  // from the top edge: a row under the level bar

/// A pill with a currency's icon and its balance, kept up to date; a tap opens the store where it is sold.
engine::Object& Purse(HUDPanel& hud, const char* name, const char* icon, kit::Tone tone, float x, const char* balance,
                      void (HUDPanel::*handler)()) {
    BetterButton& button = kit::PillButton(hud.Host(), name, "", tone, PURSE_WIDTH);
    engine::Object& root = button.Host();
    auto* rect = root.Get<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->anchoredPosition = {x, -PURSE_DROP};
    engine::Object& picture = kit::Picture(root, "Icon", icon, engine::Color{1, 1, 1, 1}, Vec2{PURSE_ICON}).Host();
    picture.Get<engine::RectTransform>()->anchoredPosition = {-PURSE_WIDTH / 2 + PURSE_ICON / 2 + 14, 0};
    engine::Text& count = kit::Words(root, "Count", "0", PURSE_COUNT_SIZE, kit::Paper(), PURSE_COUNT_SIZE * 0.1f);
    count.outlineColor = kit::Colours(tone).shade;
    count.Host().Get<engine::RectTransform>()->anchoredPosition = {PURSE_ICON / 2, 0};
    count.Host().Add<ObserverText>().formatString = balance;
    button.OnClickHandler().Add(hud, [&hud, handler] { (hud.*handler)(); });
    return root;
}
constexpr float STARTER_SIZE = 112;  // larger than its neighbours: the offer is meant to be seen
constexpr float STARTER_GAP = 20;    // between the purses and the offer
constexpr Vec2 STARTER_PILL{176, 40};
constexpr float STARTER_TAG_SIZE = 28;
constexpr float STARTER_TAG_TILT = 8;  // degrees: a sticker slapped on the present
constexpr float STARTER_LOOT = 44;     // the gem and key peeking out of the present

/// The starter pack while its offer runs: a pulsing present with a gem and a key spilling out, an
/// "offer" sticker across its top and the time left in a pill below it. A tap opens the store's specials.
engine::Object& StarterPack(HUDPanel& hud, float x) {
    const float top = PURSE_DROP + kit::PILL_BUTTON_HEIGHT / 2 + STARTER_GAP;
    engine::RectTransform& rect =
        kit::Element(hud.Host(), "StarterPack", Vec2{STARTER_SIZE, STARTER_SIZE + STARTER_PILL.y});
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {x, -top - (STARTER_SIZE + STARTER_PILL.y) / 2};
    engine::Object& root = rect.Host();

    BetterButton& button = kit::RoundButton(root, "StarterPackButton", "gift", kit::Tone::Pink, STARTER_SIZE);
    kit::Place(button.Host(), {0, STARTER_PILL.y / 2});
    button.SetPulsing(true);
    button.OnClickHandler().Add(hud, &HUDPanel::StarterPackButtonPressed);
    kit::Place(kit::Picture(button.Host(), "Gem", "gem", engine::Color{1, 1, 1, 1}, Vec2{STARTER_LOOT}).Host(),
               {-STARTER_SIZE / 2 + 4, -STARTER_SIZE / 2 + 30});
    kit::Place(kit::Picture(button.Host(), "Key", "key", engine::Color{1, 1, 1, 1}, Vec2{STARTER_LOOT}).Host(),
               {STARTER_SIZE / 2 - 4, -STARTER_SIZE / 2 + 30});
    engine::Object& tag = kit::Picture(button.Host(), "Tag", "pill-button", kit::Colours(kit::Tone::Lemon).main,
                                       Vec2{STARTER_SIZE + 8, STARTER_TAG_SIZE + 12})
                              .Host();
    kit::Place(tag, {0, STARTER_SIZE / 2 - 8});
    tag.transform.SetLocalEuler({0, 0, STARTER_TAG_TILT});
    engine::Text& words = kit::Title(tag, "HUDPanel/StarterPack", STARTER_TAG_SIZE);
    words.Host().Get<engine::RectTransform>()->sizeDelta = Vec2{STARTER_SIZE, STARTER_TAG_SIZE + 12};
    kit::ShrinkToFit(words);

    engine::Object& pill =
        kit::Picture(root, "Countdown", "pill-button", kit::Ink().WithAlpha(0.72f), STARTER_PILL).Host();
    kit::Place(pill, {0, -STARTER_SIZE / 2 + 4});
    engine::Text& time = kit::Words(pill, "TimeLeft", "", 24, kit::Paper(), 2);
    time.Host().Get<engine::RectTransform>()->sizeDelta = STARTER_PILL;
    kit::ShrinkToFit(time);
    hud.starterPackTimeLabel = time;
    return root;
}
}  // namespace hud_layout
using namespace hud_layout;

void BuildHubPanels(engine::Object& canvas) {
    engine::Object& host = canvas.AddChild("HUDPanel");
    auto& rect = host.Add<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& hud = host.Add<HUDPanel>();
    ApplyPanelFlags(hud);

    engine::Object& map =
        Corner(hud, "MapButton", "map", kit::Tone::Sky, {0, 0}, {EDGE, EDGE}, &HUDPanel::PipwickButtonPressed);
    engine::Object& book =
        Corner(hud, "BookButton", "book", kit::Tone::Pink, {1, 0}, {-EDGE, EDGE}, &HUDPanel::MyKnicketsButtonPressed);
    engine::Object& quests = Corner(hud, "QuestsButton", "trophy", kit::Tone::Grape, {1, 0},
                                    {-EDGE - BUTTON_STEP, EDGE}, &HUDPanel::QuestsButtonPressed);
    engine::Object& settings = Corner(hud, "SettingsButton", "settings", kit::Tone::Peach, {1, 1}, {-EDGE, -EDGE},
                                      &HUDPanel::SettingsButtonPressed);
    engine::Object& cafe = Corner(hud, "CafeButton", "cafe", kit::Tone::Pink, {0, 0}, {EDGE + BUTTON_STEP, EDGE},
                                  &HUDPanel::CafeButtonPressed);
    engine::Object& customise = Corner(hud, "CustomiseButton", "customise", kit::Tone::Mint, {1, 0},
                                       {-EDGE - 2 * BUTTON_STEP, EDGE}, &HUDPanel::CustomiseButtonPressed);
    engine::Object& getItems = Corner(hud, "GetItemsButton", "furniture", kit::Tone::Lemon, {1, 0},
                                      {-EDGE - 3 * BUTTON_STEP, EDGE}, &HUDPanel::GetItemsButtonPressed);
    const float gemsAt = 24 + PURSE_WIDTH / 2;
    engine::Object& gems =
        Purse(hud, "GemButton", "gem", kit::Tone::Sky, gemsAt, "{PlayerCurrency.Gems}", &HUDPanel::GemButtonPressed);
    engine::Object& keys = Purse(hud, "KeyButton", "key", kit::Tone::Lemon, gemsAt + PURSE_WIDTH + PURSE_GAP,
                                 "{PlayerCurrency.Keys}", &HUDPanel::KeyButtonPressed);
    // While an event runs: its page of the quests, with the time it has left underneath.
    engine::Object& event = Corner(hud, "EventButton", "event-walker", kit::Tone::Mint, {1, 1},
                                   {-EDGE, -EDGE - BUTTON_STEP}, &HUDPanel::EventButtonPressed);
    engine::Text& countdown = kit::Words(event, "EventTimeLeft", "", COUNTDOWN_SIZE, kit::Paper(), 4);
    countdown.alignment = engine::TextAlign::Center;
    if (auto* at = countdown.Host().Get<engine::RectTransform>()) {
        at->anchoredPosition = {0, -COUNTDOWN_BELOW};
        at->sizeDelta = {COUNTDOWN_WIDTH, at->sizeDelta.y};
    }
    // The free gift hangs under the event's button, its countdown beneath it; the gift shows and hides it.
    engine::Object& gift = BuildGiftButton(hud.Host()).Host();
    if (auto* at = gift.Get<engine::RectTransform>()) {
        at->anchorMin = at->anchorMax = {1, 1};
        at->anchoredPosition = {-EDGE, -EDGE - 2 * BUTTON_STEP - GIFT_DROP};
    }
    engine::Object& starterPack = StarterPack(hud, gemsAt);
    hud.starterPackButton = starterPack;
    starterPack.SetActive(false);
    hud.eventButton = event;
    hud.eventTimeLabel = countdown;
    event.SetActive(false);
    hud.questButton = quests;
    hud.myCollectionButton = book;
    hud.cafeButton = cafe;
    hud.customizeButton = customise;
    hud.getItemsButton = getItems;
    // The streets and the cafe lead back to the map; the map itself has no map button. In the cafe its
    // own buttons arrange the room and open its store, beside the quests (the tutorial's last quest is
    // claimed there).
    hud.regularButtons = {map, cafe, book, quests, settings, gems, keys};
    hud.mapButtons = {cafe, book, quests, settings, gems, keys};
    hud.cafeButtons = {map, book, quests, customise, getItems, settings, gems, keys};
    for (engine::Object* button : {&customise, &getItems}) button->SetActive(false);
    host.SetActive(false);  // the town, the streets and the cafe show it; the terms and the rounds have none

    BuildHushletsLocketPanel(canvas);
    BuildCafePanels(canvas);
}

}  // namespace knickets::scenery
