/*
 * Adds one step to the usual show: releasing UiLock once the panel is visible.
 */
#include "framework/panels/black_background_panel.hpp"

#include "framework/controls/ui_lock.hpp"

namespace knickets {

void BlackBackgroundPanel::OnShow() {
    Panel::OnShow();
    UiLock::Unlock();
}

}  // namespace knickets
