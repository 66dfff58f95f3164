#pragma once
// The curtain drawn while one place is swapped for another. A reload of all panels leaves it up: only
// the place that arrives, or the loading routine, takes it down.
#include "framework/panels/panel.hpp"

namespace knickets {

class SceneTransitionPanel : public Panel {
public:
    void ForceHide() override {}
};

}  // namespace knickets
