// The grown-ups' gate worked by fingers: wrong answers only bring a new question, the right one runs
// the protected action once, however fast it is tapped, and the way back runs nothing.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/tweens.hpp"
#include "engine/device/analytics_sink.hpp"
#include "engine/device/launcher.hpp"
#include "engine/device/links.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/gate/link_settings.hpp"
#include "framework/gate/outbound_links.hpp"
#include "framework/gate/parent_gate_panel.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/panels/parent_gate_builder.hpp"

using namespace engine;
using namespace knickets;

namespace {

/// Keeps the names of the analytics events instead of writing them.
class HeardEvents : public AnalyticsSink {
public:
    // The sink keeps only a reference, so the caller's vector must outlive it; that is also how a
    // test can read the events after giving the sink away.
    explicit HeardEvents(std::vector<std::string>& names) : names_(names) {}
    // Channel and name are joined with a colon, so an event "more_games_clicked" on "custom" is
    // kept as "custom:more_games_clicked"; the details are dropped.
    void Record(const std::string& channel, const std::string& name, const AnalyticsDetails&) override {
        names_.push_back(channel + ":" + name);
    }

private:
    std::vector<std::string>& names_;
};

// Builds the gate on a 1280x720 canvas and swaps the program launcher for one that only records.
// Tests open the gate, tap answers by screen position, let it settle, then read `started` to see
// what would have been run.
class ParentGateTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Tweens::Install();
        ASSERT_TRUE(Localization::Load());
        Localization::ClearAbsentTerms();
        canvas->referenceResolution = {1280, 720};
        gate = &scenery::BuildParentGatePanel(canvas->Host());
        manager->ReloadAllPanels();
        // Replace hands back the runner it displaces, which TearDown must restore: this lambda
        // captures the fixture and would dangle after the test. Returning true reports a
        // successful start although nothing runs.
        previousRunner = Launcher::Replace([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
        RunFrames(1);
    }
    void TearDown() override {
        Launcher::Replace(previousRunner);
        PanelTest::TearDown();
    }

    // Corners 0 and 2 are opposite, so their midpoint is the centre: (100, 200) and (300, 260)
    // give (200, 230).
    static Vec2 CentreOf(const Object& o) {
        Vec3 corners[4];
        o.Get<RectTransform>()->WorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // `buttons` holds the shape images; the thing to tap is the parent of the image's object.
    Object& Answer(int i) const { return *gate->buttons[i]->Host().Parent(); }
    // A tuple can be ordered in a set and compared with ==. Alpha is left out, so a fade does not
    // make two equal colours differ.
    static std::tuple<float, float, float> Rgb(Color c) { return {c.r, c.g, c.b}; }
    void TapAnswer(int i) { Tap(CentreOf(Answer(i))); }
    // The next place, wrapping at the end: with four buttons, a right answer at 3 gives 0. It
    // stays in range and differs from the right one as long as there is more than one button.
    int WrongAnswer() const { return (gate->CorrectButton() + 1) % ParentGatePanel::BUTTON_COUNT; }
    void Settle() { RunFrames(40); }  // past the pop

    ParentGatePanel* gate = nullptr;
    std::vector<std::vector<std::string>> started;
    Launcher::Runner previousRunner;
};

TEST_F(ParentGateTest, EveryQuestionHasOneRightAnswerAmongFourMixes) {
    std::set<int> rightPlaces;
    // Enough rounds to see all four places: if each is equally likely, the chance that one is
    // still missing after 40 is about 4 in 100,000.
    for (int round = 0; round < 40; ++round) {
        gate->SetupPanel();
        // Equal mixes collapse into one entry, so a size of 4 proves that no button repeats
        // another.
        std::set<std::pair<const Sprite*, std::tuple<float, float, float>>> mixes;
        for (const auto& button : gate->buttons) mixes.insert({button->sprite.get(), Rgb(button->color)});
        EXPECT_EQ(mixes.size(), 4u) << "two shapes in two colours, each once";
        rightPlaces.insert(gate->CorrectButton());

        // The question names the right button's colour and shape, in words a parent reads.
        const UiImage& right = *gate->buttons[gate->CorrectButton()];
        std::string colour, shape;
        // Names are found by index, so `colours` and `colourNames` must keep the same order, as
        // must the shape lists below. With no match the word stays empty and the comparison with
        // the question fails.
        for (size_t i = 0; i < gate->colours.size(); ++i)
            if (Rgb(gate->colours[i]) == Rgb(right.color)) colour = *Localization::Get(gate->colourNames[i]);
        for (size_t i = 0; i < gate->shapeImages.size(); ++i)
            if (gate->shapeImages[i] == right.sprite) shape = *Localization::Get(gate->shapeNames[i]);
        EXPECT_EQ(gate->questionLabel->text, "Grown-ups only: tap the " + colour + " " + shape + ".");
    }
    EXPECT_EQ(rightPlaces.size(), 4u) << "the right answer can stand anywhere";
    EXPECT_TRUE(Localization::AbsentTerms().empty());
}

TEST_F(ParentGateTest, LinkOpensOnlyAfterTheRightAnswer) {
    BetterButton& help = kit::RoundButton(canvas->Host(), "Help", "book", kit::Tone::Sky);
    auto& link = help.Host().Add<AppLinkButton>();
    link.androidLink = "https://example.org/help";
    RunFrames(1);
    link.OnClick();  // as the help button's click does
    Settle();
    ASSERT_TRUE(gate->Host().ActiveSelf());
    ASSERT_TRUE(gate->HasPendingAction());

    // The wrong place is worked out anew for every tap, because the question may have changed, and
    // only after the gate has settled.
    for (int tries = 0; tries < 3; ++tries) {
        TapAnswer(WrongAnswer());
        Settle();
    }
    EXPECT_TRUE(started.empty()) << "a wrong answer opens nothing";
    EXPECT_TRUE(gate->Host().ActiveSelf()) << "and asks again";

    // Read once, so that both taps land on the same spot even if the gate changes its answer after
    // the first.
    const int right = gate->CorrectButton();
    TapAnswer(right);
    TapAnswer(right);  // a second, eager tap while the gate pops away
    Settle();
    // Comparing the whole list checks the program, its argument and the number of starts together;
    // a second run would add a second entry.
    EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/help"}}));
    EXPECT_FALSE(gate->Host().ActiveSelf());
}

TEST_F(ParentGateTest, TheWayBackRunsNothing) {
    int purchases = 0;
    gate->ConfigureParentalAdviceScreen(
        "Terms of Use", "", [&] { ++purchases; }, true);
    Settle();
    EXPECT_EQ(gate->titleLabel->text, "Terms of Use") << "the caller's title, in words";
    EXPECT_FALSE(gate->messageLabel->Host().ActiveSelf()) << "no message was asked for";

    Tap(CentreOf(*gate->backButton));
    Settle();
    EXPECT_FALSE(gate->Host().ActiveSelf());
    EXPECT_EQ(purchases, 0);

    // The same counter is used again, so the final zero covers both the back button and the back
    // key.
    gate->ConfigureParentalAdviceScreen(
        "", "", [&] { ++purchases; }, true);
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(purchases, 0) << "nor does the back key";
}

TEST_F(ParentGateTest, MoreGamesAsksTheGateAndCountsTheTap) {
    std::vector<std::string> events;
    // The sink is in place before QFAnalytics::Init and before the click, so that it hears the
    // event.
    AnalyticsSink::SetService(std::make_unique<HeardEvents>(events));
    QFAnalytics::Init();
    auto& button = canvas->Host().AddChild("More").Add<MoreGamesButton>();
    button.game = "Pawlets";
    button.websiteAndroid = "https://example.org/pawlets";
    button.OnClick();
    Settle();
    EXPECT_TRUE(gate->Host().ActiveSelf());
    EXPECT_TRUE(started.empty());
    TapAnswer(gate->CorrectButton());
    Settle();
    EXPECT_EQ(started.size(), 1u);
    // Checked after the right answer, so a second count made on passing the gate would show up
    // here as 2.
    EXPECT_EQ(std::ranges::count(events, "custom:more_games_clicked"), 1) << "counted once, as the tap came";
    for (const std::string& page : {LinkSettings::Get().helpPage, LinkSettings::Get().privacyPolicy,
                                    LinkSettings::Get().termsOfUse, LinkSettings::Get().storePageAndroid})
        EXPECT_TRUE(Links::IsOpenable(page)) << page << ": the default pages ship with the game";
    // `events` dies with this test, so the sink that refers to it has to go first.
    AnalyticsSink::SetService(nullptr);
}

}  // namespace
