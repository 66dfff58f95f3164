// Tweens as game code leans on them: exact goals, curves, delays, loops, lifetimes and routines.
#include <gtest/gtest.h>

#include "engine/anim/sequence.hpp"
#include "engine/anim/tween_path.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine_fixture.hpp"

using namespace engine;

// Gives each test a fresh set of tweens at normal speed. Many tweens here have no target and write
// to locals through captured references, so none may live on after its test.
class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tweens::Install();
    }
    void TearDown() override {
        // The test's locals are gone by now, so a surviving setter would write through a dangling
        // reference on the next update.
        Tweens::KillAll();
        Time::SetScale(1);
        EngineTest::TearDown();
    }
    // Frames at 60 per second, rounded up, plus one to absorb rounding in the summed frame times:
    // 0.37 s is 22.2 frames, so 23 + 1 = 24.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds * 60)) + 1; }
};

/// Waits for a tween in a routine and notes what it saw when it resumed.
class TweenAwaiter : public Component {
public:
    // These starting values show that the routine has not resumed yet.
    Vec3 scaleSeen{-1};
    int64_t resumedFrame = -1;
    void Start() override { StartRoutine(Grow(Self())); }

private:
    // Takes the reference by value because a coroutine keeps its own copy of such a parameter
    // across the wait; a reference to the caller's temporary would dangle.
    Routine Grow(Ref<Object> me) {
        // Execution goes on below only once the tween has ended, so the scale read there must
        // already be the goal.
        co_await Tween::Scale(me, Vec3{2}, 0.25f, Ease::InBack);
        scaleSeen = me->transform.LocalScale();
        resumedFrame = Time::FrameCount();
    }
};

TEST_F(TweenTest, EveryKindEndsExactlyOnItsGoal) {
    Object& o = Root("Card");
    auto& rect = o.Add<RectTransform>();
    // Values such as 0.1 and 12345.3 have no exact float form, so start + (goal - start) may miss
    // the goal by a rounding step. The exact comparisons below therefore require the goal itself
    // to be written at the end.
    const Vec3 goal{0.1f, 0.7f, 12345.3f};
    float value = 0;
    int count = 0;
    engine::Color tint{1, 1, 1, 1};
    const engine::Color tintGoal{0.3f, 0.1f, 0.9f, 0.7f};
    // Includes curves that overshoot or bounce, whose last steps approach the goal from odd
    // directions.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce,
                      Ease::InOutExpo, Ease::InOutQuart}) {
        o.transform.SetLocalPosition({3, 3, 3});
        Tween::LocalMove(o, goal, 0.37f, ease);
        Tween::Scale(o, Vec3{0.3f, 0, 7.1f}, 0.29f, ease);
        Tween::AnchorPos(rect, {-0.3f, 99.9f}, 0.41f, ease);
        Tween::Value(
            nullptr, 0.2f, 0.9f, 0.33f, [&](float v) { value = v; }, ease);
        Tween::Int(
            nullptr, 0, 1337, 0.5f, [&](int v) { count = v; }, ease);
        Tween::Color(
            o, [&] { return tint; }, [&](engine::Color c) { tint = c; }, tintGoal, 0.2f, ease);
        // 0.5 s is the longest of these tweens, so all six have finished and the count must be
        // back to 0.
        RunFrames(FramesFor(0.5f));
        EXPECT_EQ(o.transform.LocalPosition(), goal);
        EXPECT_EQ(o.transform.LocalScale(), (Vec3{0.3f, 0, 7.1f}));
        EXPECT_EQ(rect.anchoredPosition, (Vec2{-0.3f, 99.9f}));
        EXPECT_EQ(value, 0.9f);
        EXPECT_EQ(count, 1337);
        EXPECT_EQ(tint, tintGoal);
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST_F(TweenTest, DefaultCurveIsOutQuad) {
    float value = -1;
    Tween::Value(nullptr, 0, 1, 1, [&](float v) { value = v; });
    // Half of the 1 s tween: out-quad gives 1 - (1 - 0.5)² = 0.75, where a linear curve would give
    // 0.5.
    RunFrames(30);
    EXPECT_NEAR(value, 0.75f, 1e-3f) << "out-quad is at three quarters halfway";
    EXPECT_FLOAT_EQ(Evaluate(DEFAULT_EASE, 0.5f), 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndStartsFromWhereTheTargetIsThen) {
    Object& o = Root("Hand");
    bool completed = false;
    Tween::LocalMove(o, {10, 0, 0}, 0.5f, Ease::Linear).SetDelay(0.5f).OnComplete([&] { completed = true; });
    RunFrames(20);
    EXPECT_EQ(o.transform.LocalPosition(), Vec3{0}) << "nothing moves during the delay";
    // Moved during the delay, so the tween has to read its start when the delay ends. From 4 to
    // 10, halfway is 7; a start read at creation would give 5.
    o.transform.SetLocalPosition({4, 0, 0});
    // 10 frames finish the 0.5 s delay and 15 are half of the move. The tolerance of 0.2 is one
    // frame's step, 6/30.
    RunFrames(10 + 15);
    EXPECT_NEAR(o.transform.LocalPosition().x, 7, 0.2f) << "halfway from where it was when the delay ended";
    EXPECT_FALSE(completed);
    RunFrames(20);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackAndCompleteOnce) {
    std::vector<float> seen;
    int completions = 0;
    Tween::Value(
        nullptr, 0, 10, 0.5f, [&](float v) { seen.push_back(v); }, Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    RunFrames(FramesFor(2));
    ASSERT_GE(seen.size(), 120u);
    // 0.5 s is 30 updates, so index 29 holds the last update of the first loop; the later indices
    // follow at 30 apiece.
    EXPECT_NEAR(seen[29], 10, 0.5f) << "out at the end of the first loop";
    EXPECT_NEAR(seen[59], 0, 0.5f) << "back at the end of the second";
    EXPECT_NEAR(seen[89], 10, 0.5f);
    EXPECT_EQ(seen.back(), 0) << "an even number of yoyo loops ends where it began";
    EXPECT_EQ(completions, 1);

    float restart = -1;
    Tween::Value(
        nullptr, 0, 10, 0.5f, [&](float v) { restart = v; }, Ease::Linear)
        .SetLoops(2);
    // One frame into the second loop: a restart shows about 10/30 = 0.33, while a yoyo would still
    // be near 9.7.
    RunFrames(31);
    EXPECT_LT(restart, 1) << "a restart loop jumps back to the start";
}

TEST_F(TweenTest, ZeroLengthCompletesAtItsFirstUpdate) {
    Object& o = Root("Pop");
    int completions = 0;
    // The callback is attached after the tween is made, so a tween that completed inside the
    // creating call would miss it. Even a length of 0 must wait for an update.
    Tween::Scale(o, 0.f, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0) << "never inside the call that made it";
    RunFrames(1);
    EXPECT_EQ(o.transform.LocalScale(), Vec3{0});
    EXPECT_EQ(completions, 1);
    Tween::Sequence().OnComplete([&] { ++completions; });
    RunFrames(1);
    EXPECT_EQ(completions, 2) << "an empty sequence completes too";
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetButFinishesOnAnInactiveOne) {
    Object& doomed = Root("Coin");
    Object& hidden = Root("Hidden");
    bool doomedDone = false;
    bool hiddenDone = false;
    Tween::LocalMove(doomed, {5, 5, 5}, 0.5f).OnComplete([&] { doomedDone = true; });
    // A tween made on an empty reference is accepted but ends without completing. It shares the
    // flag with the destroyed target, so either one completing would fail the test.
    Tween::Scale(Ref<Object>(), 2.f, 0.5f).OnComplete([&] { doomedDone = true; });
    Tween::LocalMove(hidden, {1, 2, 3}, 0.5f).OnComplete([&] { hiddenDone = true; });
    hidden.SetActive(false);
    RunFrames(10);
    // After 10 of the 30 frames, so the tween is under way when its target goes.
    Destroy(doomed);
    RunFrames(FramesFor(0.5f));
    EXPECT_FALSE(doomedDone);
    EXPECT_TRUE(hiddenDone);
    EXPECT_EQ(hidden.transform.LocalPosition(), (Vec3{1, 2, 3}));
    // Dropped tweens must also leave the list, not merely stop writing.
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ASequenceStepWhoseTargetWentBeforeItBeganIsSkipped) {
    Object& door = Root("Door");
    Object& sign = Root("Sign");
    bool done = false;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(door, 1, 0.25f, Ease::Linear))
        .Append(Tween::LocalMoveX(sign, 2, 0.25f, Ease::Linear))
        .AppendCallback([&] { done = true; });
    // Faults are counted globally, so only the difference matters here.
    const int faults = Faults::Count();
    // The door's step takes 15 frames, so after 3 the sign's step is still waiting.
    RunFrames(3);
    Destroy(sign);  // before its step has read where it starts from
    // With the 3 frames before, this covers the full 0.5 s of both steps, so the callback is due
    // whether or not the skipped step still takes up its time.
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(Faults::Count(), faults);
    EXPECT_TRUE(done) << "the rest of the sequence still plays";
    EXPECT_EQ(door.transform.LocalPosition().x, 1);
}

TEST_F(TweenTest, ARoutineAwaitsATweenAndResumesAfterIt) {
    Object& o = Root("Star");
    auto& waiter = o.Add<TweenAwaiter>();
    // One frame more than the tween needs, to leave room for Start, which launches the routine.
    RunFrames(FramesFor(0.25f) + 1);
    EXPECT_EQ(waiter.scaleSeen, Vec3{2});
    EXPECT_GT(waiter.resumedFrame, 0);
}

TEST_F(TweenTest, RotationToMoreThanATurnReallyTurns) {
    Object& wheel = Root("Wheel");
    Tween::LocalRotate(wheel, {0, 0, 390}, 1, Ease::Linear);
    float travelled = 0;
    float last = 0;
    for (int frame = 0; frame < 61; ++frame) {
        RunFrames(1);
        const Vec3 right = wheel.transform.Right();
        const float angle = glm::degrees(std::atan2(right.y, right.x));
        // atan2 answers within -180 to 180, so a turn from 178 to -175.5 reads as -353.5; adding
        // 360 gives the true 6.5. This works because the wheel turns only 390/60 = 6.5 degrees per
        // frame, far below half a turn.
        float step = angle - last;
        if (step < -180) step += 360;
        if (step > 180) step -= 360;
        travelled += step;
        last = angle;
    }
    EXPECT_NEAR(travelled, 390, 0.5f) << "one full turn and thirty degrees, not thirty";

    Object& dial = Root("Dial");
    dial.transform.SetLocalEuler({0, 0, 10});
    // Relative, so it runs from 10 to 370. Halfway is 190, where the right vector's x is about
    // -0.98; a tween that took the shortest way would not move and would show +0.98.
    Tween::LocalRotate(dial, {0, 0, 360}, 0.5f, Ease::Linear).SetRelative();
    RunFrames(15);
    EXPECT_NEAR(dial.transform.Right().x, std::cos(glm::radians(190.f)), 0.03f) << "halfway round, not still";
}

TEST_F(TweenTest, OverlappingTweensBothRunAndTheLaterWritesLast) {
    Object& o = Root("Fish");
    int completions = 0;
    // Both tweens write the whole position in each update. Starting the second does not end the
    // first, so both complete, and the one made later decides the result.
    Tween::LocalMove(o, {10, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Tween::LocalMove(o, {0, 10, 0}, 0.5f).OnComplete([&] { ++completions; });
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(o.transform.LocalPosition(), (Vec3{0, 10, 0}));
    EXPECT_EQ(completions, 2);

    // Each of these writes one axis only, so here neither overwrites the other.
    Tween::LocalMoveX(o, 4, 0.5f);
    Tween::LocalMoveY(o, -4, 0.5f);
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(o.transform.LocalPosition(), (Vec3{4, -4, 0})) << "single-axis moves leave the other axes alone";
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompleting) {
    Object& a = Root("A");
    Object& b = Root("B");
    auto& rect = b.Add<RectTransform>();
    int aDone = 0;
    int bDone = 0;
    Tween::LocalMove(a, {8, 0, 0}, 1).OnComplete([&] { ++aDone; });
    Tween::Scale(b, 3.f, 1).OnComplete([&] { ++bDone; });
    Tween::AnchorPos(rect, {50, 50}, 1).OnComplete([&] { ++bDone; });
    RunFrames(10);
    // Noted before the kill, to show that a plain kill leaves the target where it is.
    const Vec3 midway = a.transform.LocalPosition();
    EXPECT_EQ(Tweens::Kill(a), 1);
    // Kill returns how many tweens it ended. With true, each jumps to its goal and calls
    // OnComplete; the tween on rect is found through the object that owns it.
    EXPECT_EQ(Tweens::Kill(b, true), 2) << "the object's own tweens and its components'";
    RunFrames(60);
    EXPECT_EQ(a.transform.LocalPosition(), midway);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(b.transform.LocalScale(), Vec3{3});
    EXPECT_EQ(rect.anchoredPosition, (Vec2{50, 50}));
    EXPECT_EQ(bDone, 2);
    EXPECT_FALSE(Tweens::IsTweening(b));
}

TEST_F(TweenTest, IgnoringTimeScaleRunsWhilePaused) {
    float real = 0;
    float scaled = 0;
    Tween::Value(nullptr, 0, 1, 0.5f, [&](float v) { real = v; }).SetIgnoreTimeScale();
    Tween::Value(nullptr, 0, 1, 0.5f, [&](float v) { scaled = v; });
    // Set after both tweens were made, so the scale must be read while they run, not when they
    // start.
    Time::SetScale(0);
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, SequencePlaysInOrderFromWhereEachStepBegins) {
    Object& o = Root("Gift");
    std::vector<std::string> journal;
    auto& s = Tween::Sequence();
    // The timeline: move from 0 to 0.5 s with the scale joined at its start, a pause until 0.75 s,
    // the callback there, and the relative move until 1.25 s.
    s.Append(Tween::LocalMoveX(o, 1, 0.5f, Ease::Linear))
        .Join(Tween::Scale(o, 2.f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { journal.push_back(fmt::format("call at x={}", o.transform.LocalPosition().x)); })
        .Append(Tween::LocalMoveX(o, 3, 0.5f, Ease::Linear).SetRelative())
        .OnComplete([&] { journal.push_back(fmt::format("done at x={}", o.transform.LocalPosition().x)); });
    RunFrames(15);
    EXPECT_NEAR(o.transform.LocalPosition().x, 0.5f, 0.05f);
    EXPECT_EQ(o.transform.LocalScale(), Vec3{2}) << "the joined tween ran alongside and finished";
    // 60 frames are 1 s, halfway through the second move: 1 + 3/2 = 2.5. Had the relative goal
    // been fixed when the sequence was built, at x = 0, it would be heading for 3, not 4.
    RunFrames(45);
    EXPECT_NEAR(o.transform.LocalPosition().x, 2.5f, 0.06f) << "relative to where the first move ended";
    RunFrames(16);
    // Whole numbers in the text show that a step is on its exact goal before a later callback
    // runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"call at x=1", "done at x=4"}));
}

TEST_F(TweenTest, PunchesAndShakesComeBackToRest) {
    Object& o = Root("Button");
    o.transform.SetLocalScale(Vec3{1.5f});
    o.transform.SetLocalPosition({2, 3, 0});
    Tween::PunchScale(o, Vec3{0.5f}, 0.5f, 6, 0.5f);
    Tween::ShakePosition(o, Vec3{1, 1, 0}, 0.5f, 20);
    float maxScale = 0;
    float maxOffset = 0;
    // The end equals the start, so only the extremes gathered frame by frame prove that anything
    // moved.
    for (int i = 0; i < FramesFor(0.5f); ++i) {
        RunFrames(1);
        maxScale = std::max(maxScale, o.transform.LocalScale().x);
        maxOffset = std::max(maxOffset, glm::distance(o.transform.LocalPosition(), Vec3{2, 3, 0}));
    }
    EXPECT_GT(maxScale, 1.7f);
    // The punch adds at most its own strength to the resting scale: 1.5 + 0.5 = 2.
    EXPECT_LE(maxScale, 2.f);
    EXPECT_GT(maxOffset, 0.3f);
    EXPECT_EQ(o.transform.LocalScale(), Vec3{1.5f});
    EXPECT_EQ(o.transform.LocalPosition(), (Vec3{2, 3, 0}));
}

TEST_F(TweenTest, CubicPathTakesControlsNearEndThenNearStartAndKeepsItsSpeed) {
    // Start, control near the END, control near the START, end.
    auto path = TweenPath::Cubic({{0, 0, 0}, {10, 4, 0}, {0, 4, 0}, {10, 0, 0}});
    // With the controls read in the usual order the curve would leave towards (10, 4), nearly
    // sideways; here the third point, (0, 4), is the first control.
    const Vec3 leaving = path->DirectionAt(0);
    EXPECT_NEAR(leaving.y, 1, 0.05f) << "leaves towards the control near the start: straight up";
    const Vec3 mid = path->PointAt(0.5f);
    // For a cubic the middle is (start + 3 * first + 3 * second + end) / 8: x = (0 + 0 + 30 + 10)
    // / 8 = 5 and y = (0 + 12 + 12 + 0) / 8 = 3. The curve is symmetric, so half its length falls
    // on the same point.
    EXPECT_NEAR(mid.x, 5, 0.05f);
    EXPECT_NEAR(mid.y, 3, 0.05f);
    // Two stretches of a tenth each. Points taken by the raw curve parameter would be spaced
    // unevenly, so the path has to translate a fraction of its length.
    const float early = glm::distance(path->PointAt(0.05f), path->PointAt(0.15f));
    const float middle = glm::distance(path->PointAt(0.45f), path->PointAt(0.55f));
    EXPECT_NEAR(early, middle, 0.05f * path->Length()) << "equal fractions, equal distances";

    Object& bird = Root("Bird");
    Tween::FollowPath(bird, path, 1, true);
    RunFrames(30);
    EXPECT_NEAR(glm::distance(bird.transform.Position(), mid), 0, 0.3f);
    EXPECT_GT(glm::dot(bird.transform.Forward(), path->DirectionAt(0.5f)), 0.99f) << "faces along the path";
    RunFrames(31);
    EXPECT_EQ(bird.transform.Position(), (Vec3{10, 0, 0}));

    Object& ball = Root("Ball");
    Tween::Path(ball, {{3, 0, 0}, {3, 4, 0}}, 0.7f);
    // The path starts from the ball's own place at the origin: 3 units across and 4 up, 7 in 0.7
    // s. After 24 frames, 0.4 s, it has covered 4 units: 3 across and 1 up.
    RunFrames(24);
    EXPECT_NEAR(glm::distance(ball.transform.Position(), Vec3{3, 1, 0}), 0, 0.1f) << "constant speed along lines";
    RunFrames(20);
    EXPECT_EQ(ball.transform.Position(), (Vec3{3, 4, 0}));
}

TEST_F(TweenTest, SequencesLoopNestAndFireTheirCallsOncePerForwardLoop) {
    Object& o = Root("Bee");
    int calls = 0;
    int completions = 0;
    Tween::Sequence()
        .Append(Tween::LocalMoveX(o, 2, 0.5f, Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // One frame into the way back, so x is about 1.93, inside the tolerance.
    RunFrames(31);
    EXPECT_NEAR(o.transform.LocalPosition().x, 2, 0.1f);
    // The loop back plays the steps in reverse and must not run the callback again, so calls stays
    // at 1.
    RunFrames(31);
    EXPECT_EQ(o.transform.LocalPosition().x, 0) << "a yoyo sequence comes back exactly";
    EXPECT_EQ(calls, 1) << "calls fire going forwards only";
    EXPECT_EQ(completions, 1);

    Object& p = Root("Wasp");
    auto& inner = Tween::Sequence();
    // Two steps of 0.25 s each; appended to the outer sequence, the inner one is played as a
    // single step of 0.5 s.
    inner.Append(Tween::LocalMoveX(p, 1, 0.25f)).Append(Tween::LocalMoveY(p, 1, 0.25f));
    auto& outer = Tween::Sequence();
    outer.Append(inner).Append(Tween::Scale(p, 3.f, 0.25f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    // One outer loop lasts 0.5 + 0.25 = 0.75 s, so three take 2.25 s.
    RunFrames(FramesFor(2.25f));
    EXPECT_EQ(p.transform.LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(p.transform.LocalScale(), Vec3{3});
    // The counter carries the 1 from the yoyo sequence, and each of the three loops adds one.
    EXPECT_EQ(calls, 4) << "once more for each of the three restart loops";
    EXPECT_EQ(Tweens::Count(), 0);
}
