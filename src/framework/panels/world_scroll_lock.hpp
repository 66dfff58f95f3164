#pragma once
// Whether the town may be scrolled and panned under the panels. A panel that shows says whether it
// locks the world; any panel that hides frees it again. The street's camera and the hub listen.
#include "engine/core/signal.hpp"

namespace knickets {

class WorldScrollLock {
public:
    /// Heard with true when the world camera must keep still, false when it is free.
    static engine::Signal<bool>& Changed();
    static bool Locked();

    static void Apply(bool locked);
};

}  // namespace knickets
