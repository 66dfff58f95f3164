// Animators as panels, gifts and figures use them: latched triggers, exit times, behaviours, events, resets.
#include <gtest/gtest.h>

#include "engine/anim/animation_events.hpp"
#include "engine/anim/animator.hpp"
#include "engine_fixture.hpp"

using namespace engine;

/// Hears the lid's clip events.
class LidListener : public Component {
public:
    // Keeps the argument of each call, so one comparison checks both how often the event fired and
    // what it carried.
    std::vector<int> finished;
    int ticks = 0;
    int starts = 0;
    // Clip events can call a method with an argument or, like the two below, one without; all
    // three forms are bound by name in the fixture's SetUp.
    void OpenFinished(int code) { finished.push_back(code); }
    void Tick() { ++ticks; }
    void LoopStart() { ++starts; }
};

/// Stands in for a graphic whose alpha a clip animates.
class GlowAmount : public Component {
public:
    // Starts outside the 0 to 1 range of the clip, so an untouched value can't pass for an
    // animated one.
    float alpha = -1;
};

/// Notes what a state tells its behaviours.
class NoteStateTimes : public StateBehaviour {
public:
    // Only borrows the journal, which therefore has to outlive the animator that holds this
    // behaviour.
    explicit NoteStateTimes(std::vector<std::string>* journal) : journal_(journal) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { journal_->push_back("enter " + s.name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        // Two decimals hide float noise: 1/30 is noted as 0.03.
        journal_->push_back(fmt::format("{:.2f}", s.normalizedTime));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { journal_->push_back("exit " + s.name); }

private:
    std::vector<std::string>* journal_;
};

// Builds a gift box whose lid and glow are driven by a three-state controller. The clip paths in
// GiftController and the children made in MakeGift belong together: renaming "Lid" or "Glow" in
// one place only would leave tracks without a target.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Animators::Install();
        // The registrations go through static functions and are shared by all tests, while SetUp
        // runs before each of them. The flag makes them happen once per process.
        static bool registered = false;
        if (!registered) {
            registered = true;
            AnimationEvents::Register<LidListener>("OpenFinished", &LidListener::OpenFinished);
            AnimationEvents::Register<LidListener>("Tick", &LidListener::Tick);
            AnimationEvents::Register<LidListener>("LoopStart", &LidListener::LoopStart);
            // The setter finds its component at each call and does nothing on an object without
            // one.
            AnimationProperties::Register("glow", [](Object& o, float v) {
                if (auto* g = o.Get<GlowAmount>()) g->alpha = v;
            });
        }
    }
    void TearDown() override {
        // The time scale is global. One test sets it to 0, and without this the following tests
        // would stand still.
        Time::SetScale(1);
        EngineTest::TearDown();
    }

    /// Idle (looping) --Open--> Opening (0.5 s) --exit time--> Shown; from any state, Close goes back to Idle.
    std::shared_ptr<AnimatorController> GiftController() {
        auto idle = std::make_shared<AnimationClip>("Idle", 1.f, true);
        idle->Scale("Lid", {{0, Vec3{1}}, {0.5f, Vec3{1.1f}}, {1, Vec3{1}}});
        // An event at the very start and one inside the loop, so entering, looping and passing a
        // time can be told apart.
        idle->Event(0, "LoopStart").Event(0.25f, "Tick");
        auto opening = std::make_shared<AnimationClip>("Opening", 0.5f);
        opening->Position("Lid", {{0, Vec3{0}}, {0.5f, Vec3{0, 2, 0}}})
            .Active("Lid/Glow", {{0, false}, {0.25f, true}})
            .Float("Lid/Glow", "glow", {{0, 0.f}, {0.5f, 1.f}})
            .Event(0.5f, "OpenFinished", 7);

        auto c = std::make_shared<AnimatorController>();
        // The 2 is the value Level returns to when the animator is reset.
        c->AddTrigger("Open").AddTrigger("Close").AddBool("Pulsing").AddInt("Level", 2);
        auto& base = c->AddLayer("Base");
        base.AddState("Idle", idle).AddTransition("Opening").When("Open");
        // Only Opening reports to the journal, so its first and last entries are this state's
        // enter and exit.
        base.AddState("Opening", opening).AddBehaviour<NoteStateTimes>(&journal);
        // Exit time is a fraction of the clip: 1 means the full 0.5 s, and no trigger is needed.
        base.State("Opening")->AddTransition("Shown").ExitTime(1);
        base.AddState("Shown");
        // Applies in each state but Idle itself, so a Close sent during Idle is not used up and
        // waits.
        base.AddAnyStateTransition("Idle").When("Close");
        return c;
    }

    Animator& MakeGift(const std::string& name, Animator::UpdateMode mode = Animator::UpdateMode::Normal) {
        Object& gift = Root(name);
        // AddChild returns the new child, so the chain builds Lid and, inside it, Glow, matching
        // the path "Lid/Glow".
        gift.AddChild("Lid").AddChild("Glow").Add<GlowAmount>();
        // Sits on the animator's own object, where the clip events look for their receiver.
        gift.Add<LidListener>();
        auto& a = gift.Add<Animator>();
        a.controller = GiftController();
        a.updateMode = mode;
        return a;
    }

    std::vector<std::string> journal;
};

TEST_F(AnimatorTest, TriggerStaysSetAndReadableUntilATransitionTakesIt) {
    Animator& a = MakeGift("Gift");
    EXPECT_TRUE(a.IsInitialised());
    // The default state, the first one added, is current before any frame has run.
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    a.SetTrigger("Close");  // nothing leads from Idle to itself
    RunFrames(30);
    EXPECT_TRUE(a.GetTrigger("Close")) << "latched, so logic polling it does not hang";
    a.SetTrigger("Open");
    RunFrames(1);
    EXPECT_EQ(a.CurrentStateName(), "Opening");
    EXPECT_FALSE(a.GetTrigger("Open")) << "taken by the transition";
    EXPECT_TRUE(a.GetTrigger("Close")) << "the any-state transition does not restart Idle, so it is still set";
    // The clip lasts 30 frames, so it would have ended by now. The old Close has taken the gift
    // back to Idle and been used up: a trigger left waiting can undo a later opening.
    RunFrames(35);
    EXPECT_EQ(a.CurrentStateName(), "Idle") << "Shown went straight back on the waiting Close";
    EXPECT_FALSE(a.GetTrigger("Close"));
    a.ResetTrigger("Open");
    EXPECT_EQ(a.GetInt("Level"), 2);
}

TEST_F(AnimatorTest, ExitTimeEndsTheClipOnItsLastKeyAndFiresItsEventOnce) {
    Animator& a = MakeGift("Gift");
    Object& lid = *a.Host().Find("Lid");
    auto& listener = *a.Host().Get<LidListener>();
    a.SetTrigger("Open");
    RunFrames(1);
    ASSERT_EQ(a.CurrentStateName(), "Opening");
    EXPECT_FLOAT_EQ(a.CurrentClipLength(), 0.5f);
    EXPECT_FALSE(lid.Find("Glow")->ActiveSelf()) << "the active track switched the glow off at the start";
    // 28 frames in all, about 0.47 s: past the glow's switch at 0.25 s but still short of the end
    // at 0.5 s.
    RunFrames(27);
    EXPECT_EQ(a.CurrentStateName(), "Opening");
    EXPECT_TRUE(lid.Find("Glow")->ActiveSelf());
    RunFrames(4);
    EXPECT_EQ(a.CurrentStateName(), "Shown");
    // Compared exactly. The last key must be applied before the state is left, even when the
    // frame's time goes past the end of the clip.
    EXPECT_EQ(lid.transform.LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(lid.Find("Glow")->Get<GlowAmount>()->alpha, 1.f);
    // Shown has no clip, so further frames neither move the lid nor fire the event again.
    RunFrames(30);
    EXPECT_EQ(listener.finished, std::vector<int>{7});
}

TEST_F(AnimatorTest, BehavioursHearEnterEveryUpdateWithNormalizedTimeAndExit) {
    Animator& a = MakeGift("Gift");
    a.SetTrigger("Open");
    RunFrames(40);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal.front(), "enter Opening");
    EXPECT_EQ(journal.back(), "exit Opening");
    EXPECT_EQ(journal[1], "0.03") << "one frame into a half-second clip";
    // Entry 0 is the enter, and each frame adds 1/30 of the half-second clip, so entry i stands at
    // i/30: 15/30 = 0.50.
    EXPECT_EQ(journal[15], "0.50");
    EXPECT_EQ(journal[journal.size() - 2], "1.00") << "the last update saw the end, then the exit-time transition";
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayAtTimeScaleZero) {
    Animator& scaled = MakeGift("Scaled");
    Animator& unscaled = MakeGift("Unscaled", Animator::UpdateMode::Unscaled);
    Time::SetScale(0);
    scaled.SetTrigger("Open");
    unscaled.SetTrigger("Open");
    RunFrames(40);
    EXPECT_EQ(unscaled.CurrentStateName(), "Shown");
    // Taking a trigger needs no time to pass, so the scaled animator still enters Opening; it then
    // stays on the first moment of the clip.
    EXPECT_EQ(scaled.CurrentStateName(), "Opening");
    EXPECT_EQ(scaled.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, SwitchingOffResetsEverythingAndDropsWhatIsSentMeanwhile) {
    Animator& a = MakeGift("Gift");
    // Moves both parameters away from their defaults, false and 2, so that a reset can be seen.
    a.SetBool("Pulsing", true);
    a.SetInt("Level", 9);
    a.SetTrigger("Open");
    RunFrames(40);
    ASSERT_EQ(a.CurrentStateName(), "Shown");

    a.Host().SetActive(false);
    EXPECT_FALSE(a.IsInitialised());
    // Values sent to an animator that is off are lost, not queued. Callers must switch the object
    // on first and send afterwards.
    a.SetTrigger("Open");
    a.SetBool("Pulsing", true);
    a.Host().SetActive(true);
    // Checked before a frame has run: switching on enters the default state at once.
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_FALSE(a.GetBool("Pulsing"));
    EXPECT_EQ(a.GetInt("Level"), 2);
    RunFrames(5);
    EXPECT_EQ(a.CurrentStateName(), "Idle") << "the trigger sent while off was dropped";

    // No frame runs between these calls, so a transition can't have taken the trigger; only the
    // disabling can have cleared it.
    a.SetTrigger("Open");
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_FALSE(a.GetTrigger("Open")) << "disabling the component resets it too";
}

TEST_F(AnimatorTest, LoopingClipFiresEachEventOncePerLoop) {
    Animator& a = MakeGift("Gift");
    auto& listener = *a.Host().Get<LidListener>();
    ASSERT_TRUE(a.IsInitialised());
    EXPECT_EQ(listener.starts, 1) << "an event at time 0 fires on entering";
    // Ticks fall at 0.25, 1.25 and 2.25 s, which makes 3. Starts fall at 0, 1, 2 and 3 s, which
    // makes 4, counting the one on entering.
    RunFrames(186);  // 3.1 s
    EXPECT_EQ(listener.ticks, 3);
    EXPECT_EQ(listener.starts, 4);
    // Normalized time keeps growing over the loops instead of wrapping: 3.1 s of a 1 s clip is
    // about 3.1.
    EXPECT_GT(a.NormalizedTime(), 3);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateAgainDoesNotRestartIt) {
    Animator& a = MakeGift("Gift");
    float last = -1;
    for (int i = 0; i < 20; ++i) {
        // Called before each frame, as polling code would. If it restarted the state, the time
        // would be the same after each frame and the check for growth would fail.
        a.Play("Idle");
        RunFrames(1);
        EXPECT_GT(a.NormalizedTime(), last);
        last = a.NormalizedTime();
    }
    // Layer 0, halfway into the clip. The pose is applied within the call: without a frame the lid
    // already stands at y = 1, between 0 and 2.
    a.Play("Opening", 0, 0.5f);
    EXPECT_EQ(a.CurrentStateName(), "Opening");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.5f);
    EXPECT_EQ(a.Host().Find("Lid")->transform.LocalPosition(), (Vec3{0, 1, 0}));
}

TEST_F(AnimatorTest, AnAnimatorsOwnEventTableIsHeardBeforeSharedReceivers) {
    Animator& a = MakeGift("Gift");
    int heard = 0;
    // An entry here takes the event for itself: the listener on the same object, which would
    // otherwise count it, stays at 0.
    a.eventHandlers["Tick"] = [&](const AnimationEvent& e) {
        EXPECT_FLOAT_EQ(e.time, 0.25f);
        ++heard;
    };
    // A third of a second passes the event at 0.25 s once and stops well before the next loop.
    RunFrames(20);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(a.Host().Get<LidListener>()->ticks, 0);
}
