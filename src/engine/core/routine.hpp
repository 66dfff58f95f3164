#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs at once up to its first wait and
// dies when its owner is deactivated or destroyed; one that causes that itself runs on to its next
// wait. Take parameters by value, and never make a capturing lambda a routine: the captures die first.
//
//   Routine Blink() {
//       co_await wait::Seconds(2);
//       co_await Tween::Scale(Self(), Vec3{1.2f}, 0.1f);
//       co_await Wobble();          // a nested routine, same owner
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume();

    std::shared_ptr<detail::RoutineState> Release() { return std::move(state_); }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

/// A started routine. Stopping a finished one, or an empty handle, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    void Stop();
    bool Running() const;
    explicit operator bool() const { return Running(); }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

enum class WaitKind { None, Frame, EndOfFrame, FixedStep, Scaled, Real, Until, Life, Child };

struct RoutineState {
    Routine::Handle handle;
    const void* owner = nullptr;
    std::shared_ptr<Tracked::Life> ownerLife;
    WaitKind wait = WaitKind::None;
    int64_t readyFrame = 0;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<Tracked::Life> awaitedLife;  // a tween or anything Tracked
    std::weak_ptr<RoutineState> parent;
    std::shared_ptr<RoutineState> child;
    bool started = false;
    bool running = false;
    bool done = false;
    bool killed = false;
    std::exception_ptr error;
    const char* where = "routine";
};

/// The scheduler, driven by the frame loop.
class Routines {
public:
    static RoutineHandle Start(Routine routine, const void* owner, std::shared_ptr<Tracked::Life> ownerLife);
    static void KillOwner(const void* owner);
    static void Kill(const std::shared_ptr<RoutineState>& state);
    static void ResumeFrame();       // frames, seconds, conditions, awaited things
    static void ResumeFixedStep();   // after each physics step
    static void ResumeEndOfFrame();  // last in the frame
    static int Count();
    static void Clear();

    static void Resume(const std::shared_ptr<RoutineState>& state);
    static RoutineState& Current(Routine::Handle h) { return *h.promise().state; }
};

template <WaitKind K>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace detail

namespace wait {

/// Resumes in the next frame, after the frame hooks.
using NextFrame = detail::SimpleWait<detail::WaitKind::Frame>;
/// Resumes at the end of this frame, after drawing.
using EndOfFrame = detail::SimpleWait<detail::WaitKind::EndOfFrame>;
/// Resumes after the next physics step.
using FixedStep = detail::SimpleWait<detail::WaitKind::FixedStep>;

/// Scaled seconds: stops while the time scale is 0. Always at least one frame.
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Real seconds: runs on at time scale 0. Always at least one frame.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Checked once a frame, from the next frame on.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits while the given thing lives (a tween, a panel's hide, ...).
struct WhileAlive {
    std::shared_ptr<Tracked::Life> life;
    bool await_ready() const noexcept { return !life || !life->alive; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace wait

}  // namespace engine
