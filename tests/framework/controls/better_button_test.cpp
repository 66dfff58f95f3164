// The game's button worked by fingers: press and release on it, looks apart from behaviour, the
// interface lock, and drags that belong to the list it sits in.
#include "framework/controls/better_button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/panels/panel_fixture.hpp"

using namespace knickets;

namespace {

// Fixture that builds animated buttons which all add to the one clicks counter, so a test with
// several buttons has to tell them apart by where it taps.
class BetterButtonTest : public PanelTest {
protected:
    // The parameter names must match the ones the tests read. The animator and its controller go
    // on before the button: the tests never set button.animator, yet use it, so the button has to
    // find it on its own object.
    BetterButton& MakeButton(engine::Object& parent, engine::Vec2 at = {0, 0}) {
        engine::Object& o = Box(parent, "Button", at, {200, 100}).Host();
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool("Disabled").AddBool("Pulsing").AddBool("Pressed").AddTrigger("Clicked");
        c->AddLayer("Base").AddState("Idle");
        auto& animator = o.Add<engine::Animator>();
        animator.controller = c;
        auto& button = o.Add<BetterButton>();
        button.clickSound = Clip("click");
        button.OnClickHandler().Add([this] { ++clicks; });
        return button;
    }
    BetterButton& MakeButton() { return MakeButton(canvas->Host()); }

    int clicks = 0;
};

TEST_F(BetterButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    BetterButton& button = MakeButton();
    engine::Animator& animator = *button.animator;
    Press(Screen({0, 0}));
    EXPECT_TRUE(animator.GetBool("Pressed"));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(animator.GetBool("Pressed"));
    // No transition in the controller uses up "Clicked", so the trigger is still set and can be
    // read here.
    EXPECT_TRUE(animator.GetTrigger("Clicked"));
    EXPECT_EQ(sounds, std::vector<std::string>{"click"});

    Press(Screen({0, 0}));
    // The button is 200 wide and lies under 0, so 300 is off it.
    MoveTo(Screen({300, 0}));
    EXPECT_FALSE(animator.GetBool("Pressed")) << "leaving the button lets it go";
    MoveTo(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "coming back does not press it again";

    Press(Screen({300, 0}));
    MoveTo(Screen({0, 0}));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a press that started elsewhere never clicks";
}

TEST_F(BetterButtonTest, LooksAndBehaviourAreSeparate) {
    struct Case {
        bool works, looksEnabled;
    };
    // The two setters are tried in all four combinations. With {false, true} the button looks
    // alive but ignores the tap; with {true, false} it looks disabled and still clicks.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        clicks = 0;
        BetterButton& button = MakeButton();
        button.SetInteractableSilently(c.works);
        button.SetInteractableAnimation(c.looksEnabled);
        EXPECT_EQ(button.animator->GetBool("Disabled"), !c.looksEnabled);
        Tap(Screen({0, 0}));
        EXPECT_EQ(clicks, c.works ? 1 : 0) << c.works << c.looksEnabled;
        // Switching the object off and on must not lose the look, so the button has to write its
        // state to the animator again when it comes back.
        button.Host().SetActive(false);
        button.Host().SetActive(true);
        EXPECT_EQ(button.animator->GetBool("Disabled"), !c.looksEnabled) << "the look comes back with the object";
        // The next round builds its button in the same place. The frame lets the old one go first,
        // so the tap meets the new one.
        engine::Destroy(button.Host());
        RunFrames(1);
    }
    BetterButton& button = MakeButton();
    button.SetPulsing(true);
    button.Host().SetActive(false);
    button.Host().SetActive(true);
    EXPECT_TRUE(button.animator->GetBool("Pulsing"));
    // Unlike the two setters above, this one changes behaviour and look together.
    button.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_FALSE(button.VisuallyInteractable());
}

TEST_F(BetterButtonTest, TheInterfaceLockLetsOnlyItsExceptionsThrough) {
    BetterButton& chosen = MakeButton(canvas->Host(), {-300, 0});
    BetterButton& other = MakeButton(canvas->Host(), {300, 0});
    lock.locked = true;
    // Exceptions are given as objects, not as buttons, so the host is what has to be listed.
    lock.exceptions = {&chosen.Host()};
    Tap(Screen({300, 0}));
    EXPECT_EQ(clicks, 0);
    // The button itself was never disabled; this answer also takes the lock into account.
    EXPECT_FALSE(other.FullyInteractable());
    Tap(Screen({-300, 0}));
    EXPECT_EQ(clicks, 1);

    // The press happens while the interface is open and the lock closes before the release, so a
    // check made at the press alone would let this click through. The 1 is left from the tap on
    // the chosen button.
    lock.UnlockUI();
    Press(Screen({300, 0}));
    lock.locked = true;
    Release(Screen({300, 0}));
    EXPECT_EQ(clicks, 1) << "a lock set between press and release cancels the click";
}

TEST_F(BetterButtonTest, ADragInTheListAboveCancelsThePress) {
    // The content is 1200 high in a view of 400, so there is room to scroll and the vertical swipe
    // has an effect.
    engine::RectTransform& view = Box(canvas->Host(), "List", {0, 0}, {600, 400});
    engine::RectTransform& content = Box(view.Host(), "Content", {0, 0}, {600, 1200}, false);
    auto& scroll = view.Host().Add<engine::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    MakeButton(content.Host());

    Swipe(Screen({0, 0}), Screen({0, 100}));
    EXPECT_EQ(clicks, 0) << "the list scrolled; the button did not click";
    EXPECT_GT(content.anchoredPosition.y, 50) << "the drag reached the list";

    RunFrames(120);  // the list comes to rest
    // The button sits at the centre of the content and moved with it, so the tap is aimed at the
    // content's present offset. Waiting for the list to rest keeps that aim true.
    Tap(Screen({0, content.anchoredPosition.y}));
    EXPECT_EQ(clicks, 1) << "a tap on it in the list still clicks";
}

}  // namespace
