#include "framework/panels/world_scroll_lock.hpp"

namespace knickets {

namespace {
struct LockState {
    engine::Signal<bool> changed;
    bool locked = false;
};
LockState& State() {
    static LockState state;
    return state;
}
}  // namespace

engine::Signal<bool>& WorldScrollLock::Changed() {
    return State().changed;
}

bool WorldScrollLock::Locked() {
    return State().locked;
}

void WorldScrollLock::Apply(bool locked) {
    // Sent on every show and hide, not only on changes: a camera made since then hears it too.
    State().locked = locked;
    State().changed.Raise(locked);
}

}  // namespace knickets
