/*
 * Keeps a queue of callbacks that wait for a later frame, and runs the regular work of the device
 * services. Later puts a callback in the queue with its due frame; Tick, added to the input phase
 * by Install, runs those that are due and then reaps finished programs and ticks reminders and
 * adverts.
 */
#include "engine/device/device_services.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/device/adverts.hpp"
#include "engine/device/launcher.hpp"
#include "engine/device/reminders.hpp"

namespace engine {

namespace {

struct DeviceAnswer {
    int64_t due;  // frame count
    uint64_t order;
    std::function<void()> fn;
};

struct DeviceQueue {
    std::vector<DeviceAnswer> answers;
    uint64_t asked = 0;
    bool installed = false;
};

DeviceQueue& DeviceAnswerQueue() {
    static DeviceQueue queue;
    return queue;
}

}  // namespace

void DeviceServices::Install() {
    auto& q = DeviceAnswerQueue();
    if (q.installed) return;
    q.installed = true;
    Engine::AddSystem(Phase::Input, "Device services", [] { Tick(); });
}

void DeviceServices::Later(int frames, std::function<void()> fn) {
    auto& q = DeviceAnswerQueue();
    // Asked on frame 10 with 0 or 1 frames, the answer is due on frame 11.
    q.answers.push_back({Time::FrameCount() + std::max(frames, 1), ++q.asked, std::move(fn)});
}

void DeviceServices::Tick() {
    auto& q = DeviceAnswerQueue();
    // Due answers are moved out before the first one runs: an answer may call Later, which adds to
    // q.answers and would invalidate an iterator still walking it.
    std::vector<DeviceAnswer> due;
    const int64_t now = Time::FrameCount();
    for (auto it = q.answers.begin(); it != q.answers.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = q.answers.erase(it);
        } else {
            ++it;
        }
    }
    // The order of asking decides, even when the due frames differ because several were passed
    // between two ticks.
    std::sort(due.begin(), due.end(), [](const DeviceAnswer& a, const DeviceAnswer& b) { return a.order < b.order; });
    for (auto& answer : due) Faults::Guard("DeviceServices", answer.fn);
    Launcher::Reap();
    Faults::Guard("Reminders", [] { Reminders::TickService(); });
    Faults::Guard("Adverts", [] { Adverts::TickService(); });
}

void DeviceServices::Reset() {
    // The installed flag and the order counter stay, so a later Install does not add the system a
    // second time.
    DeviceAnswerQueue().answers.clear();
}

}  // namespace engine
