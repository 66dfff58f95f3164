#include "framework/debug/debug_tools.hpp"

namespace knickets {

engine::Signal<bool>& DebugTools::Changed() {
    static engine::Signal<bool> changed;
    return changed;
}

void DebugTools::SetDebugEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Changed().Raise(on);
}

}  // namespace knickets
