// Routines: when they run, when they wait, and when they die.
#include <gtest/gtest.h>

#include "engine/core/timers.hpp"
#include "engine_fixture.hpp"

using namespace engine;

namespace {

// The routines here write to log around their waits, so a test can tell from its contents how far
// each one got and in what order things ran.
class Runner : public Component {
public:
    std::vector<std::string> log;

    Routine TwoSteps() {
        log.push_back("first");
        co_await wait::NextFrame{};
        log.push_back("second");
    }
    Routine WaitSeconds(float seconds) {
        co_await wait::Seconds{seconds};
        log.push_back("scaled");
    }
    Routine WaitRealSeconds(float seconds) {
        co_await wait::RealSeconds{seconds};
        log.push_back("real");
    }
    Routine SwitchOffSelf() {
        log.push_back("before");
        // Switching off the host does not unwind the coroutine that asked for it: the next push
        // still happens, and only the co_await after it never returns.
        Host().SetActive(false);
        log.push_back("runs on to its next wait");
        co_await wait::NextFrame{};
        log.push_back("never");
    }
    Routine Child() {
        log.push_back("child");
        co_await wait::NextFrame{};
        log.push_back("child done");
    }
    Routine Parent() {
        // Child runs up to its own wait as soon as it is awaited, so its first entry is already in
        // the log when StartRoutine returns.
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Thrower() {
        co_await wait::NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine EndOfFrame() {
        co_await wait::EndOfFrame{};
        log.push_back("end of frame");
    }
    void LateUpdate() override {
        if (noteLate) log.push_back("late");
    }
    bool noteLate = false;
};

class Routines : public EngineTest {
protected:
    Runner& runner = Root("Runner").Add<Runner>();
};

}  // namespace

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    runner.StartRoutine(runner.TwoSteps());
    EXPECT_EQ(runner.log, std::vector<std::string>{"first"});
    RunFrames(1);
    EXPECT_EQ(runner.log.back(), "second");
}

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroRealOnesDoNot) {
    runner.StartRoutine(runner.WaitSeconds(0.5f));
    runner.StartRoutine(runner.WaitRealSeconds(0.5f));
    Time::SetScale(0);
    // Forty frames at 60 a second are about 0.67 s of real time, enough for the 0.5 s real wait,
    // while scaled time has not moved at all.
    RunFrames(40);
    EXPECT_EQ(runner.log, std::vector<std::string>{"real"});
    Time::SetScale(1);
    // 29 / 60 is about 0.483 s, just short of 0.5; had the frozen frames counted, the scaled wait
    // would have ended by now.
    RunFrames(29);
    EXPECT_EQ(runner.log.size(), 1u) << "half a second is 30 frames";
    RunFrames(1);
    EXPECT_EQ(runner.log.back(), "scaled");
}

TEST_F(Routines, AZeroSecondWaitStillCostsAFrame) {
    runner.StartRoutine(runner.WaitSeconds(0));
    EXPECT_TRUE(runner.log.empty());
    RunFrames(1);
    EXPECT_EQ(runner.log, std::vector<std::string>{"scaled"});
}

TEST_F(Routines, DieWithTheirOwnerButOneThatCausesItRunsToItsNextWait) {
    runner.StartRoutine(runner.SwitchOffSelf());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"before", "runs on to its next wait"}));
    runner.Host().SetActive(true);
    // The owner is active again, yet the log stays at two entries: a routine that died with its
    // owner is not picked up later.
    RunFrames(3);
    EXPECT_EQ(runner.log.size(), 2u);
}

TEST_F(Routines, StartingOnAnInactiveOwnerIsHarmless) {
    runner.Host().SetActive(false);
    RoutineHandle h = runner.StartRoutine(runner.TwoSteps());
    EXPECT_FALSE(h.Running());
    h.Stop();
    RunFrames(1);
    EXPECT_TRUE(runner.log.empty());
}

TEST_F(Routines, NestedRoutineResumesItsParent) {
    runner.StartRoutine(runner.Parent());
    EXPECT_EQ(runner.log, std::vector<std::string>{"child"});
    RunFrames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"child", "child done", "parent after child"}));
}

TEST_F(Routines, StoppingAParentStopsItsChild) {
    RoutineHandle h = runner.StartRoutine(runner.Parent());
    // The handle is the parent's, but it is the child that is waiting; if the stop did not reach
    // it, "child done" would follow a frame later.
    h.Stop();
    RunFrames(2);
    EXPECT_EQ(runner.log, std::vector<std::string>{"child"});
    h.Stop();  // a finished or stopped routine may be stopped again
}

TEST_F(Routines, AThrowingRoutineIsAFault) {
    runner.StartRoutine(runner.Thrower());
    RunFrames(2);
    ExpectFaults(1);
}

TEST_F(Routines, EndOfFrameComesAfterTheLateHooks) {
    runner.noteLate = true;
    RunFrames(1);
    runner.log.clear();
    runner.StartRoutine(runner.EndOfFrame());
    RunFrames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"late", "end of frame"}))
        << "a wait begun outside the end of a frame ends with that frame";
}

TEST_F(Routines, DelayedCallsSkipAGoneOwner) {
    int calls = 0;
    runner.Invoke(0.1f, [&] { ++calls; });
    Object& other = Root("Other");
    other.Add<Runner>().Invoke(0.1f, [&] { ++calls; });
    Destroy(other);
    // Both calls are due after 0.1 s, or 6 frames, so ten frames leave room for each; the second
    // never comes because its owner is gone first.
    RunFrames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, SignalsSkipGoneOwnersAndSurviveChangesDuringARaise) {
    Signal<int> signal;
    std::vector<int> heard;
    Object& o = Root("Listener");
    auto& listener = o.Add<Runner>();
    signal.Add(listener, [&](int v) { heard.push_back(v); });
    const int id = signal.Add([&](int v) {
        heard.push_back(v * 10);
        signal.Add([&](int w) { heard.push_back(w * 100); });  // joins from the next raise
    });
    signal.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    // Without this the second raise would add 20 to the list as well; what is left is the listener
    // added during the first raise, which turns 2 into 200.
    signal.Remove(id);
    Destroy(o);
    RunFrames(1);
    heard.clear();
    signal.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{200}));
}
