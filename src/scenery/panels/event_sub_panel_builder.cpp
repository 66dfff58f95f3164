#include "scenery/panels/event_sub_panel_builder.hpp"

#include <fmt/format.h>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "progression/events/event_reward_icon.hpp"
#include "progression/events/event_sub_panel.hpp"
#include "progression/events/progress_walk_manager.hpp"
#include "progression/quests/quest_cell.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/words.hpp"
#include "scenery/panels/quest_cell_builder.hpp"

namespace knickets::scenery {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace event_tab_layout {
constexpr int STOPS = 14;        // as many as the longest festival has quests
constexpr float STOP_GAP = 150;  // interface units between two stops on the path
constexpr float STOP_SIZE = 72;
constexpr float PRIZE_SIZE = 112;
constexpr float PATH_HEIGHT = 210;
constexpr float PATH_Y = -40;  // the stops' line, below the middle of the window
constexpr float WALKER_SIZE = 110;
constexpr float WALKER_Y = PATH_Y + 70;
constexpr float PAW_SIZE = 36;
constexpr int PAWS_PER_GAP = 2;
constexpr float COUNTDOWN_SIZE = 30;
constexpr float WORDS_SIZE = 32;
constexpr float BUY_BUTTON_WIDTH = 220;
constexpr float OFFER_HEIGHT = 270;      // the buy-out's card: title, words, countdown and button
constexpr float OFFER_Y = 40;            // above the day's quest card
constexpr float OFFER_PRIZE_ROOM = 170;  // the prize's share of the card's width, at its left
constexpr float STEP_SECONDS = 0.4f;

/// Bobs and rocks while "Walking" is set; stands still otherwise.
const std::shared_ptr<const engine::AnimatorController>& WalkerController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool(ProgressWalkManager::WALKING_BOOL);
        auto step = std::make_shared<engine::AnimationClip>("Step", STEP_SECONDS, true);
        step->Position("Picture", {{0, Vec3{0}}, {STEP_SECONDS / 2, Vec3{0, 14, 0}}, {STEP_SECONDS, Vec3{0}}});
        step->Rotation("Picture",
                       {{0, Vec3{0, 0, 8}}, {STEP_SECONDS / 2, Vec3{0, 0, -8}}, {STEP_SECONDS, Vec3{0, 0, 8}}});
        auto still = std::make_shared<engine::AnimationClip>("Still", STEP_SECONDS);
        still->Position("Picture", {{0, Vec3{0}}});
        still->Rotation("Picture", {{0, Vec3{0}}});
        auto& base = c->AddLayer("Base");
        base.AddState("Idle", still).AddTransition("Walk").When(ProgressWalkManager::WALKING_BOOL);
        base.AddState("Walk", step)
            .AddTransition("Idle")
            .When(ProgressWalkManager::WALKING_BOOL, engine::ConditionMode::IfNot);
        return c;
    }();
    return controller;
}

engine::RectTransform& Rect(Object& o) {
    return *o.Get<engine::RectTransform>();
}

/// A card filling the page, for the tab's three looks.
Object& Look(Object& page, const char* name, Vec2 size) {
    return kit::Element(page, name, size).Host();
}

void BuildPath(Object& active, EventSubPanel& tab, Vec2 size) {
    using namespace event_tab_layout;
    engine::UiImage& window =
        kit::Picture(active, "PathWindow", "card", kit::Colours(kit::Tone::Sky).tint, {size.x, PATH_HEIGHT});
    window.Host().Add<engine::RectMask>();
    kit::Place(window.Host(), {0, 40});
    auto& windowRect = Rect(window.Host());

    // The walk manager sits at the window's middle: the current stop is scrolled to it.
    Object& walkObject = kit::Element(window.Host(), "Walk", {size.x, PATH_HEIGHT}).Host();
    auto& walk = walkObject.Add<ProgressWalkManager>();
    const float pathWidth = STOP_GAP * static_cast<float>(STOPS - 1);
    Object& content = kit::Element(walkObject, "Path", {pathWidth + STOP_GAP, PATH_HEIGHT}).Host();
    // Stop 0 starts in the middle of the window; the path runs to the right.
    kit::Place(content, {pathWidth / 2, 0});
    const float firstX = -pathWidth / 2;
    engine::UiImage& track =
        kit::Picture(content, "Track", "card", kit::Colours(kit::Tone::Peach).main, {pathWidth + STOP_SIZE, 22});
    kit::Place(track.Host(), {0, PATH_Y});
    for (int i = 0; i < STOPS; ++i) {
        const float x = firstX + STOP_GAP * static_cast<float>(i);
        const bool prize = i == STOPS - 1;
        for (int p = 1; p <= PAWS_PER_GAP && i > 0; ++p) {
            engine::UiImage& paw =
                kit::Picture(content, "Paw", "paw-prints", engine::Color{1, 1, 1, 0.8f}, Vec2{PAW_SIZE});
            kit::Place(paw.Host(), {x - STOP_GAP * static_cast<float>(p) / (PAWS_PER_GAP + 1), PATH_Y + 26});
            walk.footprints.push_back(paw.Host());
        }
        const float side = prize ? PRIZE_SIZE : STOP_SIZE;
        Object& stop = kit::Element(content, fmt::format("Stop{}", i), Vec2{side}).Host();
        kit::Place(stop, {x, PATH_Y});
        auto& icon = stop.Add<EventRewardIcon>();
        kit::Picture(stop, "Waiting", prize ? "event-prize" : "event-stop", engine::Color{1, 1, 1, 0.45f}, Vec2{side});
        Object& lit = kit::Element(stop, "Reached", Vec2{side}).Host();
        kit::Picture(lit, "Star", prize ? "event-prize" : "event-stop", engine::Color{1, 1, 1, 1}, Vec2{side});
        engine::UiImage& tick = kit::Picture(lit, "Tick", "tick", engine::Color{1, 1, 1, 1}, Vec2{side * 0.5f});
        kit::Place(tick.Host(), {side * 0.3f, -side * 0.3f});
        lit.SetActive(false);
        icon.enabledImage = lit;
        if (prize) {
            engine::Text& label = kit::Label(stop, "EventSubPanel/Prize", 24);
            kit::Place(label.Host(), {0, -side / 2 - 16});
        }
    }
    Object& walker = kit::Element(content, "Walker", Vec2{WALKER_SIZE}).Host();
    kit::Place(walker, {firstX, WALKER_Y});
    kit::Picture(walker, "Picture", "event-walker", engine::Color{1, 1, 1, 1}, Vec2{WALKER_SIZE});
    walker.Add<engine::Animator>().controller = WalkerController();
    walk.character = Rect(walker);
    walk._contentRect = Rect(content);
    walk._maskRect = windowRect;
    tab.ActivePanel = active;
}

void BuildBuyOut(Object& buyOut, EventSubPanel& tab, Vec2 size) {
    using namespace event_tab_layout;
    // A column beside the prize: what is offered, how long for, and the button under them.
    engine::UiImage& card =
        kit::Picture(buyOut, "OfferCard", "card", kit::Colours(kit::Tone::Lemon).tint, {size.x, OFFER_HEIGHT});
    kit::Place(card.Host(), {0, OFFER_Y});
    Object& host = card.Host();
    const float column = size.x - OFFER_PRIZE_ROOM - 40;
    const float columnX = OFFER_PRIZE_ROOM / 2;
    engine::Text& title = kit::Label(host, "EventSubPanel/BuyOutTitle", WORDS_SIZE + 6);
    kit::Place(title.Host(), {0, OFFER_HEIGHT / 2 - 36});
    engine::UiImage& prize =
        kit::Picture(host, "Prize", "event-prize", engine::Color{1, 1, 1, 1}, Vec2{PRIZE_SIZE + 20});
    kit::Place(prize.Host(), {-size.x / 2 + OFFER_PRIZE_ROOM / 2 + 10, -10});
    engine::Text& body = kit::Words(host, "Body", "", WORDS_SIZE - 6, kit::Ink(), 0);
    body.wrap = true;
    body.alignment = engine::TextAlign::Center;
    Rect(body.Host()).sizeDelta = {column, 70};
    kit::Place(body.Host(), {columnX, 40});
    tab.BuyOutBodyText = body;
    engine::Text& timer =
        kit::Words(host, "OfferTime", "", COUNTDOWN_SIZE - 4, kit::Colours(kit::Tone::Peach).shade, 0);
    timer.alignment = engine::TextAlign::Center;
    Rect(timer.Host()).sizeDelta = {column, COUNTDOWN_SIZE * 1.3f};
    kit::Place(timer.Host(), {columnX, -12});
    tab.BuyOutTimeRemaining = timer;
    BetterButton& buy = kit::PillButton(host, "BuyOut", "", kit::Tone::Mint, BUY_BUTTON_WIDTH, "");
    kit::Place(buy.Host(), {columnX, -OFFER_HEIGHT / 2 + kit::PILL_BUTTON_HEIGHT / 2 + 14});
    buy.OnClickHandler().Add(tab, &EventSubPanel::BuyOutPressed);
    engine::Text& price = kit::Words(buy.Host(), "Price", "", WORDS_SIZE, kit::Paper(), 3);
    tab.BuyOutButtonText = price;
    tab.BuyOutPanel = buyOut;
}

void BuildComingSoon(Object& soon, EventSubPanel& tab, Vec2 size) {
    using namespace event_tab_layout;
    engine::UiImage& card =
        kit::Picture(soon, "SoonCard", "card", kit::Colours(kit::Tone::Grape).tint, {size.x, size.y - 40});
    Object& host = card.Host();
    engine::UiImage& hourglass = kit::Picture(host, "Hourglass", "hourglass", engine::Color{1, 1, 1, 1}, Vec2{150});
    kit::Place(hourglass.Host(), {0, 120});
    engine::Text& words = kit::Paragraph(host, EventSubPanel::COMING_SOON_TERM, {size.x - 120, 160}, WORDS_SIZE + 4);
    kit::Place(words.Host(), {0, -70});
    tab.comingSoonText = words;
    tab.ComingSoonPanel = soon;
}
}  // namespace event_tab_layout

EventSubPanel& BuildEventSubPanel(Object& page, Vec2 size) {
    using namespace event_tab_layout;
    auto& tab = page.Add<EventSubPanel>();
    tab.buyOutBodyTemplate = "EventSubPanel/BuyOutBody";
    tab.buyOutButtonTemplate = "EventSubPanel/BuyOutButton";

    Object& active = Look(page, "ActivePanel", size);
    engine::Text& countdown = kit::Words(active, "Countdown", "", COUNTDOWN_SIZE, kit::Ink(), 0);
    kit::Place(countdown.Host(), {0, size.y / 2 - 24});
    tab.TimeRemainingBeforeLock = countdown;
    engine::Text& goal = kit::Label(active, "EventSubPanel/Goal", 26);
    kit::Place(goal.Host(), {0, size.y / 2 - 60});
    BuildPath(active, tab, size);
    BuildBuyOut(Look(page, "BuyOutPanel", size), tab, size);
    BuildComingSoon(Look(page, "ComingSoonPanel", size), tab, size);

    // Today's event quest, under the path or the offer.
    Object& cellSpot = kit::Element(page, "EventQuest", {size.x, 180}).Host();
    kit::Place(cellSpot, {0, -size.y / 2 + 90});
    tab._questCell = BuildQuestCell(cellSpot);
    tab.questCellHolder = cellSpot;
    return tab;
}

}  // namespace knickets::scenery
