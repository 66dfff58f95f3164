// The older push button, taps on things in the world, the two toggles and interface sounds.
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/controls/button_3d.hpp"
#include "framework/controls/push_button.hpp"
#include "framework/controls/sprite_toggle.hpp"
#include "framework/controls/ui_touch_toggle_button.hpp"
#include "framework/panels/panel_fixture.hpp"

using namespace knickets;

namespace {

class SmallControlsTest : public PanelTest {};

/// Idle --Pressed--> "Button Pressed" --Release--> Clicking (0.2 s) --> Idle.
std::shared_ptr<engine::AnimatorController> PushController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger("Pressed").AddTrigger("Release").AddTrigger("ClickButton");
    auto& base = c->AddLayer("Base");
    base.AddState("Idle").AddTransition("Button Pressed").When("Pressed");
    // Without this way out of Idle, a simulated click, which has no press before it, would set
    // "Release" and never reach "Clicking".
    base.State("Idle")->AddTransition("Clicking").When("Release");  // a click from code
    base.AddState("Button Pressed").AddTransition("Clicking").When("Release");
    // No trigger is needed to leave this state: it returns to Idle by itself once its 0.2 s clip
    // has played to the end.
    base.AddState("Clicking", std::make_shared<engine::AnimationClip>("Clicking", 0.2f))
        .AddTransition("Idle")
        .ExitTime(1);
    return c;
}

TEST_F(SmallControlsTest, APushButtonLocksWhileItsClickPlaysAndCanStayLocked) {
    engine::Object& o = Box(canvas->Host(), "Push", {0, 0}, {200, 100}).Host();
    auto& animator = o.Add<engine::Animator>();
    animator.controller = PushController();
    auto& button = o.Add<PushButton>();
    button.Wake();  // the animator was added after the button's own wake
    button.clickSoundName = "Effects/tap";
    // This holds the click actions back until the animator has taken the release, while
    // disableOnClick keeps the button locked after that. The checks below follow the two effects
    // one after the other.
    button.waitForAnimation = true;
    button.disableOnClick = true;
    int clicks = 0;
    button.onClickActions.Add([&] { ++clicks; });

    Press(Screen({0, 0}));
    EXPECT_EQ(animator.CurrentStateName(), "Button Pressed");
    Release(Screen({0, 0}));
    // The lock is set at the release itself, two frames before the actions run, so a second tap
    // cannot slip in between.
    EXPECT_TRUE(button.locked);
    EXPECT_EQ(clicks, 0) << "it waits for the release to be taken";
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Effects/tap"});
    RunFrames(20);
    Tap(Screen({0, 0}));
    // The argument marks a simulated click that needs no press. The lock has to refuse it just
    // like the finger's tap above.
    button.OnPointerClick(true);
    RunFrames(2);
    EXPECT_EQ(clicks, 1) << "it stays locked after one click";

    // Switching the object off and on releases the lock left by disableOnClick, so the next click
    // counts.
    o.SetActive(false);
    o.SetActive(true);
    button.OnPointerClick(true);
    RunFrames(2);
    EXPECT_EQ(clicks, 2) << "switched on again, a simulated click works without a press";
    // Being made not interactable outlasts the same off and on, unlike the lock: the click fails,
    // and debugText makes the button log the refusal.
    button.SetInteractable(false);
    o.SetActive(false);
    o.SetActive(true);
    button.debugText = true;
    button.OnPointerClick(true);
    EXPECT_TRUE(LoggedLine("click failed Push :False : False : False: True"));
}

TEST_F(SmallControlsTest, AThingInTheWorldClicksOnlyOnAQuickStillTap) {
    // Starts from a fixed time, 50 years of 365 days after the clock's epoch, so that the run does
    // not depend on the real date. The clock is put back at the end because it is shared with
    // other tests.
    engine::WallClock::Set(std::chrono::system_clock::time_point{std::chrono::hours(24 * 365 * 50)});
    engine::Object& lamp = Root("Lamp");
    auto& button = lamp.Add<Button3D>();
    // The picker answers with the lamp for any point, so no scene geometry is involved and just
    // the time held and the distance moved decide the click.
    engine::EventSystem::SetWorldPicker([&](engine::Vec2) { return &lamp; });
    int clicks = 0;
    button.onClickActions.Add([&] { ++clicks; });

    struct Case {
        int heldFrames;
        float travel;
        bool clicks;
    };
    // The rows bracket the two limits: 25 pixels still click and 40 do not; 3 frames still click
    // and 13 do not, even without movement.
    const Case cases[] = {{3, 0, true}, {3, 25, true}, {3, 40, false}, {13, 0, false}};
    for (const Case& c : cases) {
        clicks = 0;
        Press(Screen({0, 0}));
        // Spreads the travel evenly over the hold. For 3 frames and 25 pixels the finger goes to
        // 8.3, then 16.7, and the move after the loop brings it to 25.
        for (int i = 1; i < c.heldFrames; ++i) MoveTo(Screen({c.travel * i / c.heldFrames, 0}));
        MoveTo(Screen({c.travel, 0}));
        Release(Screen({c.travel, 0}));
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.heldFrames << " frames, " << c.travel << " pixels";
    }

    clicks = 0;
    // The sign covers the spot that is tapped. The picker would still return the lamp, so no click
    // means the interface was asked first.
    Box(MakeCanvas(), "Sign", {0, 0}, {400, 400});
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 0) << "the interface in front takes the tap";
    engine::WallClock::Set(std::chrono::system_clock::now());  // as near the real clock as it goes back
}

TEST_F(SmallControlsTest, TogglesShowTheirStateAndAGreyedOneStaysDeaf) {
    engine::Object& o = Box(canvas->Host(), "Sound", {0, 0}, {200, 100}).Host();
    // The toggle is never told about this button; a tap on the button has to reach it because both
    // sit on the same object.
    o.Add<BetterButton>();
    auto& toggle = o.Add<SpriteToggle>();
    // Here enabled and disabled are the two pictures, not flags. The state itself is read with
    // IsEnabled.
    toggle.enabled = Box(o, "On", {0, 0}, {10, 10}).Host().Get<engine::UiImage>();
    toggle.disabled = Box(o, "Off", {0, 0}, {10, 10}).Host().Get<engine::UiImage>();
    // The pictures lie on top of the button and would otherwise take the tap meant for it.
    toggle.enabled->raycastTarget = false;
    toggle.disabled->raycastTarget = false;
    RunFrames(1);
    EXPECT_FALSE(toggle.enabled->Host().ActiveSelf());
    EXPECT_TRUE(toggle.disabled->Host().ActiveSelf());
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle.IsEnabled());
    EXPECT_TRUE(toggle.enabled->Host().ActiveSelf());
    EXPECT_FALSE(toggle.disabled->Host().ActiveSelf());

    engine::Object& t = Box(canvas->Host(), "Music", {300, 0}, {100, 100}).Host();
    auto& touch = t.Add<UI_TouchToggleButton>();
    touch.TargetGraphic = t.Get<engine::UiImage>();
    // Three separate sprites, compared by pointer below: PressedSprite stands for on,
    // DisabledSprite for off, GreyedSprite for greyed out.
    touch.PressedSprite = std::make_shared<engine::Sprite>();
    touch.DisabledSprite = std::make_shared<engine::Sprite>();
    touch.GreyedSprite = std::make_shared<engine::Sprite>();
    std::vector<bool> heard;
    touch.onValueChanged.Add([&](bool on) { heard.push_back(on); });
    touch.SetIsOn(true);
    EXPECT_EQ(touch.TargetGraphic->sprite, touch.PressedSprite);
    EXPECT_TRUE(heard.empty()) << "setting the value tells nobody";
    // A press flips the value from true to false and, unlike SetIsOn, reports it.
    touch.OnPressed();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(touch.TargetGraphic->sprite, touch.DisabledSprite);
    // Greying out changes the picture but not the value, which stays false. That is why the off
    // picture appears after the object is switched off and on, although presses are still ignored.
    touch.GreyOutButton();
    touch.OnPressed();
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(touch.TargetGraphic->sprite, touch.GreyedSprite);
    t.SetActive(false);
    t.SetActive(true);
    EXPECT_EQ(touch.TargetGraphic->sprite, touch.DisabledSprite) << "switched on again it shows its value";
    touch.OnPressed();
    EXPECT_EQ(heard.size(), 1u) << "and still ignores presses";
}

TEST_F(SmallControlsTest, InterfaceSoundsPlayOnTheirOwnSources) {
    // With no players set, sounds go to real audio sources, which this test counts, instead of to
    // the names collected in sounds.
    UiSound::SetPlayers(nullptr, nullptr);
    // The loopback gives the mixed samples back through Render, so the test can look at what would
    // be heard.
    ASSERT_TRUE(engine::Audio::OpenLoopback());
    engine::Audio::Install();
    UiSound::PlayOnce(Clip("pop"));
    UiSound::PlayOnce(nullptr);
    UiSound::PlayFromBank("Effects", "tap");
    RunFrames(1);
    const auto samples = engine::Audio::Render(480);
    EXPECT_TRUE(std::ranges::any_of(samples, [](float s) { return s != 0; })) << "the click is heard";
    int playing = 0;
    // Each source adds 1 if it is playing. "pop" and the bank's "tap" make 2, so the null clip
    // must not have started a source.
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>(true)) playing += s->IsPlaying();
    EXPECT_EQ(playing, 2) << "a clip, and a bank's clip found by its name; nothing for no clip";
    engine::Audio::CloseDevice();
}

}  // namespace
