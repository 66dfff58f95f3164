// The older screens, shown and used: navigation buttons and their lock group, a navigation that ends
// while the clock is stopped, and the paged message box.
#include "engine/core/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/pointer_event_relay.hpp"
#include "engine/ui/ui_fixture.hpp"
#include "framework/legacy/ui_generic_message.hpp"
#include "framework/legacy/ui_navigation_button.hpp"

using namespace knickets;

namespace {

// Two full-size screens on one canvas, the first shown and the second hidden, for buttons that
// lead from one to the other. `navigations` goes up with each click action that really runs, so a
// refused click shows as an unchanged count.
class LegacyScreensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas();
        from = &Box(*canvas, "FromScreen", {0, 0}, {1280, 720}, false).Host();
        to = &Box(*canvas, "ToScreen", {0, 0}, {1280, 720}, false).Host();
        to->SetActive(false);
    }

    // The button sits inside the very screen that its navigation hides, so finishing the
    // navigation must not depend on its own parent staying active.
    UI_Navigation_Button& Button(const std::string& name, engine::Vec2 at) {
        engine::Object& o = Box(*from, name, at, {200, 100}).Host();
        o.Add<engine::PointerEventRelay>();
        auto& button = o.Add<UI_Navigation_Button>();
        button.animationTime = 0.5f;
        button.scenesToEnable = {*to};
        button.scenesToDisable = {*from};
        button.onClickActions.Add([this] { ++navigations; });
        return button;
    }

    engine::Canvas* canvas = nullptr;
    engine::Object* from = nullptr;
    engine::Object* to = nullptr;
    int navigations = 0;
};

TEST_F(LegacyScreensTest, AButtonSwitchesScreensInRealTimeAndLocksItsGroup) {
    auto& play = Button("Play", {-300, 0});
    auto& other = Button("Other", {300, 0});
    // The lock lists name each other, so a press on either button holds the other one back.
    play.buttonsToLock = {other};
    other.buttonsToLock = {play};
    RunFrames(1);

    Press(Screen({-300, 0}));
    EXPECT_TRUE(other.beingClicked) << "a press locks the rest of the group";
    other.OnPointerClick(true);
    EXPECT_EQ(navigations, 0) << "a locked button ignores even a simulated click";
    engine::Time::SetScale(0);  // the older screens navigate over a stopped game
    Release(Screen({-300, 0}));
    // Forty frames are about 0.67 seconds, enough for the 0.5 second animation. With the time
    // scale at 0 an animation on game time would never end, so arriving proves that real time is
    // used.
    RunFrames(40);
    engine::Time::SetScale(1);
    EXPECT_EQ(navigations, 1);
    EXPECT_TRUE(to->ActiveSelf());
    EXPECT_FALSE(from->ActiveSelf());
    EXPECT_FALSE(other.beingClicked) << "the group is free again when the navigation ends";
}

TEST_F(LegacyScreensTest, ASimulatedClickNeedsNoPressButAnInteractableButton) {
    auto& play = Button("Play", {0, 0});
    RunFrames(1);
    play.SetInteractable(false);
    // The true marks a simulated click, which skips the need for a press but not the check that
    // the button is interactable.
    play.OnPointerClick(true);
    // Waits longer than the animation so that an action running late would be counted too.
    RunFrames(40);
    EXPECT_EQ(navigations, 0);
    play.SetInteractable(true);
    // The same click now goes through, so the refused one left no lock behind.
    play.OnPointerClick(true);
    RunFrames(40);
    EXPECT_EQ(navigations, 1);
}

TEST_F(LegacyScreensTest, TheMessageBoxPagesThroughItsMessage) {
    engine::Object& box = Box(*canvas, "Message", {0, 0}, {600, 400}, false).Host();
    auto& words = Box(box, "Words", {0, 0}, {500, 300}, false).Host().Add<engine::Text>();
    auto& back = Button("Back", {-200, -150});
    auto& next = Button("Next", {200, -150});
    auto& message = box.Add<UI_Generic_Message>();
    message.messageText = words;
    message.backButton = back;
    message.nextButton = next;
    RunFrames(1);

    // A size of -1 leaves the text to size itself, while the 30 below fixes the size. A single
    // page needs no paging, so both buttons are hidden.
    message.SetMessage("Just one page", -1, false, false, false, UI_Generic_Message::MessageType::General);
    EXPECT_FALSE(back.Host().ActiveSelf());
    EXPECT_FALSE(next.Host().ActiveSelf());
    EXPECT_TRUE(words.autoSize);

    // Each <page> mark starts a new page and the white space at a page's ends is dropped: "One  "
    // becomes "One" and "Two\n" becomes "Two".
    message.SetMessage("One  <page>Two\n<page>Three", 30, true, false, true, UI_Generic_Message::MessageType::General);
    EXPECT_EQ(message.pages, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(words.text, "One");
    EXPECT_FALSE(words.autoSize);
    EXPECT_EQ(words.fontSize, 30);
    EXPECT_FALSE(back.Interactable()) << "no way back from the first page";
    EXPECT_TRUE(next.Interactable());
    message.NextButtonPressed();
    message.NextButtonPressed();
    EXPECT_EQ(words.text, "Three");
    EXPECT_TRUE(back.Interactable());
    EXPECT_FALSE(next.Interactable()) << "no page after the last";
    // Calling the handler directly gets past the disabled button, so the handler has to stop at
    // the last index, 2, by itself. Had the count run on to 3, the step back would show "Three"
    // again instead of "Two".
    message.NextButtonPressed();
    EXPECT_EQ(message.currentPage, 2);
    message.PreviousButtonPressed();
    EXPECT_EQ(words.text, "Two");
}

}  // namespace
