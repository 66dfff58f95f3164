// The kit's widgets worked by fingers: a button that squashes, springs and clicks, and a pop-up that
// the panel manager shows and hides with its pop.
#include <gtest/gtest.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/popup.hpp"
#include "scenery/kit/widgets/progress_bar.hpp"
#include "scenery/kit/widgets/tabs.hpp"
#include "scenery/kit/widgets/words.hpp"

using namespace engine;
using namespace knickets;

namespace {
// Sizes and positions below are in the canvas's 1280 by 720 units, set here. The journal, sounds,
// manager and finger helpers are inherited.
class WidgetsTest : public PanelTest {
protected:
    // The base set-up goes first, since the last line here writes through `canvas`.
    void SetUp() override {
        PanelTest::SetUp();
        Tweens::Install();
        ASSERT_TRUE(Localization::Load());
        // The list of absent terms is static, so it is emptied before each test; two tests below
        // compare it whole.
        Localization::ClearAbsentTerms();
        canvas->referenceResolution = {1280, 720};
    }
    // The cast cuts off the fraction and the extra frame makes up for it. With a step of 0.25 s,
    // 0.6 s is 2.4 steps, cut to 2, and 3 frames run for 0.75 s.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / Time::UnscaledDelta()) + 1); }
    static Vec3 ScaleOf(const Object& o) { return o.transform.LocalScale(); }
};
}  // namespace

TEST_F(WidgetsTest, ARoundButtonSquashesOnPressSpringsBackAndClicks) {
    int clicks = 0;
    BetterButton& button = kit::RoundButton(canvas->Host(), "Play", "play", kit::Tone::Mint);
    button.OnClickHandler().Add([&] { ++clicks; });
    RunFrames(1);
    const Vec2 size = button.Host().Get<RectTransform>()->Size();
    EXPECT_GE(std::min(size.x, size.y), 64.f) << "a child's fingertip at 1280x720";

    Press(Screen({20, -20}));  // off centre, still on the button
    const Vec3 pressed = ScaleOf(button.Host());
    EXPECT_GT(pressed.x, 1.f) << "wider in the frame of the press";
    EXPECT_LT(pressed.y, 1.f) << "and shorter";
    Release(Screen({20, -20}));
    EXPECT_EQ(clicks, 1);
    // Matches a part of the name, among whatever other sounds were played.
    EXPECT_TRUE(std::ranges::any_of(sounds, [](const std::string& s) { return s.find("tap") != std::string::npos; }));
    // On release the height passes 1 before it settles, so a button that merely eased back to its
    // size would fail here.
    EXPECT_GT(ScaleOf(button.Host()).y, 1.f) << "it springs up on release";
    RunSeconds(0.5f);
    EXPECT_NEAR(ScaleOf(button.Host()).x, 1.f, 1e-3f);
    EXPECT_NEAR(ScaleOf(button.Host()).y, 1.f, 1e-3f);

    // Taps 200 units to the right of the button, so the count must stay where the first click left
    // it.
    Tap(Screen({200, 0}));
    EXPECT_EQ(clicks, 1) << "a tap beside it is not a click";
}

TEST_F(WidgetsTest, APopupPopsInAndOutThroughThePanelManager) {
    auto [panel, card] = kit::Popup<NotedPanel>(canvas->Host(), "PausePanel/Title", kit::Tone::Sky);
    // The panel writes its shown and hidden lines through this pointer, so it is set before the
    // first show.
    panel.journal = &journal;
    Reload();
    EXPECT_FALSE(panel.Host().ActiveSelf());

    manager->ShowPanel<NotedPanel>();
    // Two frames are fewer than the pop-in takes, which catches the card on its way up.
    RunFrames(2);
    ASSERT_TRUE(panel.Host().ActiveInHierarchy());
    EXPECT_LT(ScaleOf(card).x, 1.f) << "the card is still springing in";
    // The extra 0.1 s carries the clock past the end of the animation, so the scale can be held to
    // a thousandth.
    RunSeconds(kit::POPUP_IN_SECONDS + 0.1f);
    EXPECT_NEAR(ScaleOf(card).x, 1.f, 1e-3f);
    EXPECT_EQ(manager->GetActivePanel(), &panel);
    const Text* title = card.Find("Ribbon/Title")->Get<Text>();
    EXPECT_EQ(title->text, "Taking a break");

    // Back only starts the hiding: the panel stays active until its pop-out has run, and only then
    // leaves the active list.
    PressBack();
    EXPECT_TRUE(panel.Host().ActiveSelf()) << "it plays its pop-out first";
    RunSeconds(kit::POPUP_OUT_SECONDS + 0.1f);
    EXPECT_FALSE(panel.Host().ActiveSelf());
    // The whole journal is compared, so a second "shown" or "hidden" for one visit would fail.
    EXPECT_EQ(journal, (std::vector<std::string>{"PausePanel shown", "PausePanel hidden"}));
    EXPECT_TRUE(manager->activePanels.empty());

    // The same panel object is used again, so its card must start small once more and not keep the
    // scale of the last visit.
    manager->ShowPanel<NotedPanel>();
    RunFrames(2);
    EXPECT_LT(ScaleOf(card).x, 1.f) << "shown again, it pops in again";
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(WidgetsTest, APopupWithNoTitleShowsNoRibbon) {
    auto [panel, card] = kit::Popup<NotedPanel>(canvas->Host(), "PausePanel/Title", kit::Tone::Sky);
    Reload();
    Text* title = card.Find("Ribbon/Title")->Get<Text>();
    const Object* band = card.Find("Ribbon/Band");
    // Both pointers are followed below, so a missing one ends the test here.
    ASSERT_TRUE(title && band);
    manager->ShowPanel<NotedPanel>();
    RunSeconds(kit::POPUP_IN_SECONDS + 0.1f);
    EXPECT_TRUE(band->ActiveInHierarchy());
    // The band's width under this title is kept, to compare once the title has gone and come back.
    const float titled = band->Get<RectTransform>()->sizeDelta.x;

    title->SetText("");  // as a dialog given no title
    RunFrames(2);
    EXPECT_FALSE(band->ActiveInHierarchy()) << "no empty band over the card";

    title->SetText("Taking a break");
    RunFrames(2);
    EXPECT_TRUE(band->ActiveInHierarchy()) << "a title given again brings it back";
    // The same words must give the same width, so hiding the band may not leave its size changed.
    EXPECT_FLOAT_EQ(band->Get<RectTransform>()->sizeDelta.x, titled);
}

TEST_F(WidgetsTest, AnAbsentTermShowsNothingAndIsLogged) {
    Text& title = kit::Title(canvas->Host(), "Nowhere/Missing");
    EXPECT_EQ(title.text, "") << "never the key itself";
    // One key, listed once: building the title is enough to report it, with no frame run.
    EXPECT_EQ(Localization::AbsentTerms(), std::vector<std::string>{"Nowhere/Missing"});
    EXPECT_TRUE(LoggedLine("Nowhere/Missing"));
}

TEST_F(WidgetsTest, AProgressBarFillsTowardsItsPrize) {
    kit::Progress& bar = kit::ProgressBar(canvas->Host(), 300, 0.25f);
    // Read before the fill starts, while the bar stands at 0.25; below it need only be under half
    // of the full width.
    const float quarter = bar.fill->Host().Get<RectTransform>()->sizeDelta.x;
    bar.FillTo(1);
    RunSeconds(kit::Progress::FILL_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.f);
    EXPECT_FLOAT_EQ(bar.fill->Host().Get<RectTransform>()->sizeDelta.x, bar.fullWidth);
    EXPECT_LT(quarter, bar.fullWidth / 2);
    // Unlike FillTo, Set is checked with no frame in between, and a value above 1 is cut to 1.
    bar.Set(2);
    EXPECT_FLOAT_EQ(bar.Value(), 1.f) << "held to full";
}

TEST_F(WidgetsTest, TabsShowOnePageAtATime) {
    kit::TabStrip& tabs =
        kit::Tabs(canvas->Host(),
                  {{"Store/Title/CakeDrop", kit::Tone::Pink}, {"Store/Title/Groverly", kit::Tone::Mint}}, {500, 300});
    std::vector<int> heard;
    // Page 0 is open from the start, yet the list ends as {1}: this listener hears of changes
    // only, not of the first page.
    tabs.OnSelected.Add([&](int page) { heard.push_back(page); });
    RunFrames(2);
    EXPECT_TRUE(tabs.Page(0).ActiveSelf());
    EXPECT_FALSE(tabs.Page(1).ActiveSelf());

    Vec3 corners[4];
    const RectTransform& secondTab = *tabs.tabs[1]->Get<RectTransform>();
    secondTab.WorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: x of 100 and 300 gives
    // 200.
    const Vec2 second{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The centre is a world position used as a screen point; this proves it lands on the tab
    // before the tap relies on it.
    ASSERT_TRUE(RectangleContainsScreenPoint(secondTab, second));
    Tap(second);
    EXPECT_EQ(tabs.Selected(), 1);
    EXPECT_FALSE(tabs.Page(0).ActiveSelf());
    EXPECT_TRUE(tabs.Page(1).ActiveSelf());
    EXPECT_EQ(tabs.tabs[1]->Find("Face")->Get<UiImage>()->color, kit::Colours(kit::Tone::Mint).main) << "lit";
    EXPECT_EQ(tabs.tabs[0]->Find("Face")->Get<UiImage>()->color, kit::Colours(kit::Tone::Pink).tint) << "pale";
    tabs.Select(1);
    // There are only pages 0 and 1, so 7 is out of range and must leave the selection alone.
    tabs.Select(7);
    EXPECT_EQ(heard, std::vector<int>{1}) << "the same page, or none, is no change";
}

TEST_F(WidgetsTest, AGridScrollsItsCardsUnderAFinger) {
    Object& grid = kit::Grid(canvas->Host(), {540, 340});
    // Twelve cards in four rows means three to a row.
    for (int i = 0; i < 12; ++i) kit::GridCard(grid, "", "", kit::Tone::Pink);
    RunFrames(2);
    EXPECT_GT(grid.Get<RectTransform>()->Size().y, 340.f) << "four rows overflow the window";
    RunSeconds(1);
    const float rest = grid.Get<RectTransform>()->anchoredPosition.y;
    EXPECT_NEAR(rest, 0, 1) << "it starts at the top row";
    // The finger travels 200 units up, and the cards need follow by only a little over 50.
    Swipe(Screen({0, -100}), Screen({0, 100}));
    EXPECT_GT(grid.Get<RectTransform>()->anchoredPosition.y, rest + 50) << "a finger moving up lifts the cards";
}

TEST_F(WidgetsTest, APopupsBackdropKeepsTapsFromTheScreenBelow) {
    int below = 0, inside = 0;
    kit::RoundButton(canvas->Host(), "Below", "play", kit::Tone::Sky).OnClickHandler().Add([&] { ++below; });
    auto [panel, card] = kit::Popup<NotedPanel>(canvas->Host(), "PausePanel/Title", kit::Tone::Sky);
    kit::RoundButton(kit::Footer(card), "Inside", "tick", kit::Tone::Mint).OnClickHandler().Add([&] { ++inside; });
    Reload();
    RunFrames(1);
    // This tap also proves that the button under the pop-up works; without it, the unchanged count
    // below could come from a dead button.
    Tap(Screen({0, 0}));
    EXPECT_EQ(below, 1) << "hidden, the pop-up takes nothing";

    panel.Show();
    RunSeconds(kit::POPUP_IN_SECONDS + 0.1f);
    Tap(Screen({0, 0}));
    EXPECT_EQ(below, 1) << "the dimmed backdrop catches the tap";
    Vec3 corners[4];
    // The button is found under the name it was given, inside the footer's row. A backdrop that
    // swallowed taps on the card too would leave `inside` at 0.
    card.Find("Row/Inside")->Get<RectTransform>()->WorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(inside, 1);
}

TEST_F(WidgetsTest, ADisabledButtonFadesAndComesBack) {
    BetterButton& button = kit::RoundButton(canvas->Host(), "Play", "play", kit::Tone::Mint);
    // A reference to the live picture, so each check below reads its present colour.
    const UiImage& face = *button.Host().Find("Face")->Get<UiImage>();
    RunFrames(2);
    EXPECT_FLOAT_EQ(face.color.a, 1.f);
    button.SetInteractable(false);
    RunFrames(2);
    EXPECT_LT(face.color.a, 1.f);
    button.SetInteractable(true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(face.color.a, 1.f);
}
