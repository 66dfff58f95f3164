#pragma once
// The grown-ups' debug switch. Off at every start; the hidden player-name code flips it, and the debug
// buttons of a round answer only while it is on.
#include "engine/core/signal.hpp"

namespace knickets {

class DebugTools {
public:
    static bool DebugEnabled() { return enabled_; }
    /// Raises Changed on a real change only.
    static void SetDebugEnabled(bool on);
    static engine::Signal<bool>& Changed();

private:
    static inline bool enabled_ = false;
};

}  // namespace knickets
