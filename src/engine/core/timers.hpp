#pragma once
// Delayed calls. Each belongs to an owner and is skipped once the owner is gone; a one-shot is
// taken out of the list before it runs.
#include <functional>

#include "engine/core/ref.hpp"

namespace engine {

class Timers {
public:
    static void After(const Tracked& owner, float seconds, std::function<void()> fn, bool realTime = false);
    /// On the main thread, at the start of the next frame: for callbacks that must never run inside the call
    /// that asked for them (finished requests, device answers).
    static void Post(std::function<void()> fn);
    static void CancelAll(const Tracked& owner);
    static void RunDue();
    static void RunPosted();
    static void Clear();
};

}  // namespace engine
