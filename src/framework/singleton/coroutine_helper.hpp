#pragma once
// The one persistent object on which code without an object of its own (sound fades, delayed
// sounds, advert retries) runs its routines. Made on first use; it survives every scene load.
#include <functional>

#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class CoroutineHelper : public engine::Component {
public:
    static CoroutineHelper& Instance();

    /// Ends once `time` seconds of real time have passed, whatever the time scale; at once for 0 or less.
    static engine::Routine WaitForRealSeconds(float time);
    /// Runs `doAction` on the helper once `condition` holds (checked once a frame, from the next one).
    static engine::RoutineHandle DoAfterConditionIsMet(std::function<bool()> condition, std::function<void()> doAction);

private:
    static engine::Routine DoAfterConditionIsMetCoroutine(std::function<bool()> condition,
                                                          std::function<void()> doAction);
};

}  // namespace knickets
