// Counters and switches bound to observables by name: the label follows its numbers, counts up when
// asked, and a toggle flips its value and shows its "off" picture whoever changed it.
#include "engine/anim/tweens.hpp"
#include "engine/text/text.hpp"
#include "framework/binding/observable_toggle_button.hpp"
#include "framework/binding/observer_text_hide_on_zero.hpp"
#include "framework/observable/observable.hpp"
#include "framework/panels/panel_fixture.hpp"
#include "framework/singleton/singleton.hpp"

using namespace knickets;

namespace {

/// Offers its values to the registry, as the currency manager and the master controller do.
class Purse : public Singleton<Purse> {
public:
    // The starting values 10, 3 and true are what the expected strings and pictures below are
    // worked out from, so a change here changes them too.
    Observable<int> Gems{10};
    Observable<int> Keys{3};
    Observable<bool> Music{true};
};

// Fixture for labels and toggles that find their values by name. SetUp registers Purse and puts a
// fresh one in the scene, so changes made by one test do not reach the next.
class BoundTextsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        engine::Tweens::Install();
        // The registered names are the two halves of a token: "{Purse.Gems}" looks up "Purse"
        // here, then its property "Gems". A spelling that differs from the formats in the tests
        // would leave a label unbound.
        ObservableRegistry::Register<Purse>("Purse")
            .Instance([] { return Purse::Instance(); })
            .Property("Gems", &Purse::Gems)
            .Property("Keys", &Purse::Keys)
            .Property("Music", &Purse::Music);
        purse = &Root("Purse").Add<Purse>();
    }
    void TearDown() override {
        // The registry is reached through static calls and outlives the fixture, so the name is
        // taken out before the next SetUp registers it again.
        ObservableRegistry::Unregister("Purse");
        PanelTest::TearDown();
    }

    // Puts the drawing Text and the observing component on one object, which Shown relies on.
    // Format and style are plain fields set before the first frame, so a test runs one frame
    // before it reads the label.
    template <class T = ObserverText>
    T& MakeText(const std::string& format, TextChangeStyle style = TextChangeStyle::Instant) {
        engine::Object& o = Box(canvas->Host(), "Counter", {0, 0}, {400, 80}, false).Host();
        o.Add<engine::Text>();
        T& text = o.Add<T>();
        text.formatString = format;
        text.changeStyle = style;
        return text;
    }
    static std::string Shown(ObserverText& text) { return text.Host().Get<engine::Text>()->text; }

    Purse* purse = nullptr;
};

TEST_F(BoundTextsTest, LabelFollowsItsObservables) {
    ObserverText& text = MakeText("{Purse.Gems} gems, {Purse.Keys} keys, {Purse.Gems} again");
    RunFrames(1);
    EXPECT_EQ(Shown(text), "10 gems, 3 keys, 10 again") << "a token that stands twice shows in both places";
    purse->Gems = 1234567;
    purse->Keys = 4;
    // No frame runs between the assignments and this check: an Instant label has to redraw inside
    // the assignment itself. Both copies of the Gems token must change together.
    EXPECT_EQ(Shown(text), "1,234,567 gems, 4 keys, 1,234,567 again");

    // The minus sign stands outside the token, so Keys = 4 gives "-4". Gems is changed afterwards
    // to show that a token no longer in the format has no say.
    text.SetFormatString("-{Purse.Keys}");
    purse->Gems = 5;
    EXPECT_EQ(Shown(text), "-4") << "a new format lets go of the old tokens";
    // The sign is not counted when digits are grouped in threes.
    EXPECT_EQ(ObserverText::FormatNumber(-1000), "-1,000");
}

TEST_F(BoundTextsTest, FormatsThatNameNothing) {
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"No braces at all", "No braces at all"},
        {"{Purse.Nothing} gems", "-1 gems"},  // logged, and the rest still works
        {"a} {Purse.Gems}", "a} 10"},         // a "}" before the "{" is plain text
        {"{Purse.Gems} and {unfinished", "10 and {unfinished"},
    };
    // Only Error lines are collected. The listener holds a reference to this local list, so the
    // earlier listener must be put back before the test returns.
    std::vector<std::string> errors;
    auto previous = engine::Log::SetListener([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    });
    for (const auto& c : cases) {
        ObserverText& text = MakeText(c.format);
        RunFrames(1);
        EXPECT_EQ(Shown(text), c.shown) << c.format;
        engine::Destroy(text.Host());
    }
    engine::Log::SetListener(std::move(previous));
    // One error for four formats: the unknown property is reported once, while stray or unclosed
    // braces are plain text and log nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"No property (Nothing) found in (Purse)"});
    RunFrames(1);
    // There is nothing to compare here. An observer left behind by a destroyed label would be
    // called by this assignment.
    purse->Gems = 11;  // the destroyed labels have let go
}

TEST_F(BoundTextsTest, FirstTokenCountsUpTheOthersJump) {
    ObserverText& text = MakeText("{Purse.Gems}|{Purse.Keys}", TextChangeStyle::Tween);
    RunFrames(1);
    EXPECT_EQ(Shown(text), "10|3") << "the first look shows the values without counting";

    // Both values change before any frame runs, so the halfway check can tell the counting first
    // token from the second, which already shows 9.
    purse->Gems = 1010;
    purse->Keys = 9;
    RunFrames(10);
    // The count is read back and formatted instead of being compared with a fixed number, so the
    // test does not depend on the curve of the count, just on its lying between 10 and 1010.
    const int halfway = text.Value().Value();
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 1010);
    EXPECT_EQ(Shown(text), ObserverText::FormatNumber(halfway) + "|9");

    engine::Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(text.Value().Value(), halfway) << "a scaled count waits while the game is paused";
    engine::Time::SetScale(1);
    RunFrames(30);
    EXPECT_EQ(Shown(text), "1,010|9");

    // The style is changed while the count rests at 1,010. With the scale at 0 the scaled style
    // would stay there, so reaching 2,000 proves that the new style is in force.
    text.SetChangeStyle(TextChangeStyle::TweenUnscaled);
    engine::Time::SetScale(0);
    purse->Gems = 2000;
    RunFrames(40);
    EXPECT_EQ(Shown(text), "2,000|9") << "an unscaled count runs on real time";
}

TEST_F(BoundTextsTest, FrozenTextMovesOnlyWhenToldTo) {
    ObserverText& text = MakeText("{Purse.Gems}/{Purse.Keys}", TextChangeStyle::Frozen);
    RunFrames(1);
    // The frozen first token still shows 0, although Gems is 10, while the second already shows
    // its own value.
    EXPECT_EQ(Shown(text), "0/3");
    // The 99 never appears: the call makes the label redraw, and the bound token then reads 10
    // from Gems. Later changes to 50 and 7 wait until the style becomes Instant, which redraws at
    // once.
    text.SetValue(99);
    EXPECT_EQ(Shown(text), "10/3") << "a bound token shows its own value at once";
    purse->Gems = 50;
    purse->Keys = 7;
    EXPECT_EQ(Shown(text), "10/7");
    text.SetChangeStyle(TextChangeStyle::Instant);
    EXPECT_EQ(Shown(text), "50/7");
}

TEST_F(BoundTextsTest, HideOnZeroShowsTheBadgeOnlyForANumber) {
    auto& text = MakeText<ObserverTextHideOnZero>("{Purse.Keys}");
    engine::Object& badge = Box(canvas->Host(), "Badge", {0, 0}, {40, 40}).Host();
    text.hideOnZero = badge;
    RunFrames(1);
    EXPECT_TRUE(badge.ActiveSelf());
    // The badge goes from shown (3) to hidden (0) to shown (2) without a frame in between, so it
    // must follow the change of value itself.
    purse->Keys = 0;
    EXPECT_FALSE(badge.ActiveSelf());
    purse->Keys = 2;
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(BoundTextsTest, ToggleFlipsItsValueAndShowsOff) {
    engine::Object& o = Box(canvas->Host(), "Music", {0, 0}, {120, 120}).Host();
    auto& toggle = o.Add<ObservableToggleButton>();
    // The same dotted name as in a label's format, but without the braces.
    toggle.observableTarget = "Purse.Music";
    toggle.clickSound = Clip("click");
    engine::Object& off = Box(o, "Off", {0, 0}, {60, 60}).Host();
    toggle.disabledSprite = off;
    int changes = 0;
    purse->Music.AddObserver([&] { ++changes; });
    RunFrames(1);
    // Music starts true, so the "off" picture must be hidden after the first frame although it was
    // built active.
    EXPECT_FALSE(off.ActiveSelf());

    Tap(Screen({0, 0}));
    EXPECT_FALSE(purse->Music.Value());
    EXPECT_TRUE(off.ActiveSelf());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(purse->Music.Value());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"click", "click"}));

    // This assignment goes past the button, so the picture can only follow by watching the value,
    // not by reacting to its own taps.
    purse->Music = false;  // from the settings elsewhere
    EXPECT_TRUE(off.ActiveSelf());
}

TEST_F(BoundTextsTest, ToggleWithoutATargetFailsAtStart) {
    engine::Object& o = Box(canvas->Host(), "Lost", {0, 0}, {120, 120}).Host();
    o.Add<ObservableToggleButton>().observableTarget = "Purse.Nowhere";
    // The name is looked up when the component starts, in the frame below, so the expected fault
    // has to be announced first.
    ExpectFaults(1);
    RunFrames(1);
}

}  // namespace
