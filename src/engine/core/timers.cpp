/*
 * Holds two queues: owned timers, which RunDue checks against the scaled or real clock, and posted
 * callbacks, which RunPosted drains. Only the posted queue is locked, so After, CancelAll and
 * RunDue must stay on one thread.
 */
#include "engine/core/timers.hpp"

#include <mutex>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {
struct Timer {
    std::shared_ptr<Tracked::Life> owner;
    const void* ownerPtr;
    double due;
    bool real;
    // Earliest frame to run in, so a delay of 0 still waits for the next frame.
    int64_t notBefore;
    std::function<void()> fn;
};
struct TimerState {
    std::vector<Timer> timers;
    std::mutex postedLock;  // posts may come from a network thread
    std::vector<std::function<void()>> posted;
};
TimerState& TimerTable() {
    static TimerState s;
    return s;
}
}  // namespace

void Timers::After(const Tracked& owner, float seconds, std::function<void()> fn, bool realTime) {
    const double now = realTime ? Time::RealNowPrecise() : Time::NowPrecise();
    TimerTable().timers.push_back(
        {owner.LifeToken(), &owner, now + seconds, realTime, Time::FrameCount() + 1, std::move(fn)});
}

void Timers::Post(std::function<void()> fn) {
    std::lock_guard lock(TimerTable().postedLock);
    TimerTable().posted.push_back(std::move(fn));
}

void Timers::CancelAll(const Tracked& owner) {
    std::erase_if(TimerTable().timers, [&](const Timer& t) { return t.ownerPtr == &owner; });
}

void Timers::RunDue() {
    auto& timers = TimerTable().timers;
    // Due timers are moved out before any runs, because a callback may call After and so grow the
    // list being walked.
    std::vector<Timer> due;
    for (auto it = timers.begin(); it != timers.end();) {
        const double now = it->real ? Time::RealNowPrecise() : Time::NowPrecise();
        if (!it->owner->alive) {
            it = timers.erase(it);
        } else if (Time::FrameCount() >= it->notBefore && now + 1e-6 >= it->due) {
            due.push_back(std::move(*it));
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due)
        if (t.owner->alive) Faults::Guard("delayed call", t.fn);
}

void Timers::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(TimerTable().postedLock);
        // Swapped out so the callbacks run without the lock. One that calls Post would otherwise
        // lock the same mutex twice; its new post waits for the next RunPosted.
        posted.swap(TimerTable().posted);
    }
    for (auto& fn : posted) Faults::Guard("posted callback", fn);
}

void Timers::Clear() {
    TimerTable().timers.clear();
    std::lock_guard lock(TimerTable().postedLock);
    TimerTable().posted.clear();
}

}  // namespace engine
