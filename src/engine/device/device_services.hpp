#pragma once
// The desktop's stand-ins for the phone's services run their answers from here: each answer waits
// for a later frame, so it never arrives inside the call that asked for it (as on a phone).
#include <cstdint>
#include <functional>

namespace engine {

class DeviceServices {
public:
    /// Adds the services' frame work (answers that are due, reminders, the advert's clock) to the input phase.
    static void Install();
    /// Runs `fn` at the start of a frame `frames` (at least 1) frames from now, in the order asked.
    static void Later(int frames, std::function<void()> fn);
    /// Runs every answer that is due and ticks the services; the frame does this by itself once installed.
    static void Tick();
    /// Drops answers not yet given (between tests).
    static void Reset();
};

}  // namespace engine
