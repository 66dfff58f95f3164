/*
 * Keeps started routines in one list and resumes them when what they wait for has come. Start, or
 * a co_await on a Routine, adds a state to the list and runs it to its first wait. The wait types
 * write their kind and due time into that state, and the three resume passes read them back. A
 * child that finishes resumes the parent waiting on it. Kill only marks a state; Sweep destroys
 * finished and killed frames once no resume is on the stack. The list has no lock, so these calls
 * belong on one thread.
 */
#include "engine/core/routine.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

namespace {
struct Scheduler {
    // Owns the states. A RoutineHandle holds only a weak reference, so it goes empty after its
    // routine is swept.
    std::vector<std::shared_ptr<RoutineState>> all;
    int depth = 0;  // resumes in progress; frames are destroyed only at depth 0
};
Scheduler& Sched() {
    static Scheduler s;
    return s;
}

void Sweep() {
    if (Sched().depth != 0) return;
    auto& all = Sched().all;
    for (auto& st : all) {
        if ((st->done || st->killed) && st->handle) {
            auto h = st->handle;
            // Cleared before destroy, so code reached from the frame's destructors doesn't find a
            // handle to a frame that is already being torn down.
            st->handle = {};
            h.destroy();  // may run destructors of locals; they must not start routines
        }
    }
    std::erase_if(all, [](const auto& st) { return !st->handle; });
}

// A routine started without a life token has no owner to lose and is never gone by this test.
bool OwnerGone(const RoutineState& st) {
    return st.ownerLife && !st.ownerLife->alive;
}
}  // namespace

// The promise and the Routine share one state, which outlives the frame. The body has not begun:
// initial_suspend holds it until Resume.
Routine Routine::promise_type::get_return_object() {
    state = std::make_shared<RoutineState>();
    state->handle = Handle::from_promise(*this);
    return Routine(state);
}

// Staying suspended at the end keeps the frame in existence, so Resume can return from it and
// Sweep can destroy it. Without the suspension the frame would free itself and leave the stored
// handle dangling.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    state->done = true;
    state->wait = WaitKind::None;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    state->error = std::current_exception();
}

Routine::~Routine() {
    // Never started: nobody else owns the frame.
    if (state_ && !state_->started && state_->handle) {
        auto h = state_->handle;
        state_->handle = {};
        h.destroy();
    }
}

// The child takes over the parent's owner and runs at once, nested in the parent's own resume.
// Returning false lets the parent carry on without suspending.
bool Routine::await_suspend(Handle parent) {
    auto& parentState = parent.promise().state;
    auto child = state_;
    child->owner = parentState->owner;
    child->ownerLife = parentState->ownerLife;
    child->parent = parentState;
    child->started = true;
    Sched().all.push_back(child);
    detail::Routines::Resume(child);
    if (child->done || child->killed) return false;  // finished inside the call: go straight on
    // Set only after the child's first run. If the child finishes during that run, Resume finds
    // the parent not yet waiting on it and leaves it alone, so the parent is not resumed twice.
    parentState->wait = WaitKind::Child;
    parentState->child = child;
    return true;
}

void Routine::await_resume() {
    if (state_ && state_->error) {
        auto error = state_->error;
        // Cleared first, so one failure is thrown into the parent once.
        state_->error = nullptr;
        std::rethrow_exception(error);
    }
}

void RoutineHandle::Stop() {
    if (auto st = state_.lock()) detail::Routines::Kill(st);
}

bool RoutineHandle::Running() const {
    auto st = state_.lock();
    return st && !st->done && !st->killed;
}

namespace detail {

RoutineHandle Routines::Start(Routine routine, const void* owner, std::shared_ptr<Tracked::Life> ownerLife) {
    // Release empties the Routine, so its destructor no longer destroys the frame; from here Sweep
    // does that.
    auto st = routine.Release();
    if (!st) return {};
    st->owner = owner;
    st->ownerLife = std::move(ownerLife);
    st->started = true;
    Sched().all.push_back(st);
    RoutineHandle handle(st);
    Resume(st);
    return handle;
}

void Routines::Resume(const std::shared_ptr<RoutineState>& st) {
    if (st->done || st->killed || !st->handle) return;
    if (OwnerGone(*st)) {
        Kill(st);
        return;
    }
    st->wait = WaitKind::None;
    st->running = true;
    // While depth is above 0 Sweep does nothing. A routine that stops itself or destroys its owner
    // therefore still has a frame to return to.
    ++Sched().depth;
    st->handle.resume();
    --Sched().depth;
    st->running = false;
    if (st->done) {
        auto parent = st->parent.lock();
        // Without a living parent nobody will await the result, so the error is reported here.
        if (st->error && !parent) {
            try {
                std::rethrow_exception(st->error);
            } catch (const std::exception& e) {
                Faults::Report("routine", e.what());
            } catch (...) {
                Faults::Report("routine", "unknown exception");
            }
        }
        if (parent && parent->wait == WaitKind::Child && parent->child == st && !parent->killed) {
            // An error reaches the parent through the awaited Routine, which rethrows it from co_await.
            parent->child = nullptr;
            // Climbs the chain in the same call: if the parent now finishes too, its own parent
            // resumes next.
            Resume(parent);
        }
    }
    Sweep();
}

// Goes down to the awaited child but not up to the parent. A routine killed while it runs is only
// marked, and its frame goes when the outermost Resume sweeps.
void Routines::Kill(const std::shared_ptr<RoutineState>& st) {
    if (st->killed || st->done) return;
    st->killed = true;
    if (st->child) Kill(st->child);
    Sweep();
}

void Routines::KillOwner(const void* owner) {
    // Kill may sweep, which erases from the list, so the loop walks a copy. The copy also keeps
    // the states alive until the loop ends.
    const auto snapshot = Sched().all;
    for (const auto& st : snapshot)
        if (st->owner == owner) Kill(st);
}

// Routines started during this pass are not in the snapshot. Flags are read afresh at each turn,
// so one killed by an earlier routine is skipped. The owner test comes before the wait kind and so
// also ends routines that wait for a child or a physics step.
void Routines::ResumeFrame() {
    const auto snapshot = Sched().all;
    const int64_t frame = Time::FrameCount();
    for (const auto& st : snapshot) {
        if (st->done || st->killed || !st->handle || st->running) continue;
        if (OwnerGone(*st)) {
            Kill(st);
            continue;
        }
        bool ready = false;
        switch (st->wait) {
            case WaitKind::Frame:
                ready = frame >= st->readyFrame;
                break;
            case WaitKind::Scaled:
                // The small tolerance absorbs rounding in the summed clock, which could otherwise
                // cost an extra frame. At scale 1, a wait of 0.5 s begun in frame 10 is ready in
                // frame 40.
                ready = frame >= st->readyFrame && Time::NowPrecise() + 1e-6 >= st->until;
                break;
            case WaitKind::Real:
                ready = frame >= st->readyFrame && Time::RealNowPrecise() + 1e-6 >= st->until;
                break;
            case WaitKind::Until:
                if (frame >= st->readyFrame) {
                    Faults::Guard("routine condition", [&] { ready = st->condition(); });
                }
                break;
            case WaitKind::Life:
                // No readyFrame test here: the wait can end in the frame it began if the awaited
                // thing dies before this pass.
                ready = !st->awaitedLife || !st->awaitedLife->alive;
                break;
            default:
                break;
        }
        if (ready) Resume(st);
    }
    Sweep();
}

void Routines::ResumeFixedStep() {
    const auto snapshot = Sched().all;
    // readyFrame is not consulted, so a wait begun earlier in the frame ends at that frame's next
    // physics step.
    for (const auto& st : snapshot)
        if (st->wait == WaitKind::FixedStep && !st->done && !st->killed && !st->running) Resume(st);
}

void Routines::ResumeEndOfFrame() {
    const auto snapshot = Sched().all;
    const int64_t frame = Time::FrameCount();
    // A routine that waits for the end of the frame again when resumed here is already behind the
    // loop, and stays waiting until the next call.
    for (const auto& st : snapshot)
        if (st->wait == WaitKind::EndOfFrame && st->readyFrame <= frame && !st->done && !st->killed && !st->running)
            Resume(st);
    Sweep();
}

int Routines::Count() {
    return static_cast<int>(
        std::count_if(Sched().all.begin(), Sched().all.end(), [](const auto& st) { return !st->done && !st->killed; }));
}

void Routines::Clear() {
    // Marks everything before sweeping, so no frame is destroyed while others still count as
    // running. Called from inside a routine, the frames stay until that resume returns.
    for (auto& st : Sched().all) st->killed = true;
    Sweep();
}

template <WaitKind K>
void SimpleWait<K>::await_suspend(Routine::Handle h) const {
    auto& st = Routines::Current(h);
    st.wait = K;
    // An end-of-frame wait begun at the end of the frame belongs to the next one.
    st.readyFrame = Time::FrameCount() + (K == WaitKind::EndOfFrame ? 0 : 1);
}
template struct SimpleWait<WaitKind::Frame>;
template struct SimpleWait<WaitKind::EndOfFrame>;
template struct SimpleWait<WaitKind::FixedStep>;

}  // namespace detail

namespace wait {

void Seconds::await_suspend(Routine::Handle h) const {
    auto& st = detail::Routines::Current(h);
    st.wait = WaitKind::Scaled;
    // Gives the minimum of one frame: Seconds(0) begun in frame 10 has already reached its time,
    // yet waits for frame 11.
    st.readyFrame = Time::FrameCount() + 1;
    st.until = Time::NowPrecise() + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    auto& st = detail::Routines::Current(h);
    st.wait = WaitKind::Real;
    st.readyFrame = Time::FrameCount() + 1;
    st.until = Time::RealNowPrecise() + seconds;
}

void Until::await_suspend(Routine::Handle h) const {
    auto& st = detail::Routines::Current(h);
    st.wait = WaitKind::Until;
    st.readyFrame = Time::FrameCount() + 1;
    // The state keeps this copy, with whatever it captured, until another Until replaces it or the
    // state goes.
    st.condition = condition;
}

void WhileAlive::await_suspend(Routine::Handle h) const {
    auto& st = detail::Routines::Current(h);
    st.wait = WaitKind::Life;
    st.awaitedLife = life;
}

}  // namespace wait

}  // namespace engine
