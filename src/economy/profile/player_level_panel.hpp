#pragma once
// Where the experience bar shows: over the streets in their HUD, and for a moment in a round when a
// quest is claimed.
#include "framework/panels/panel.hpp"

namespace knickets {

class PlayerLevelPanel : public Panel {
public:
    void ShowBar();

    /// Listens from the moment it is made: hidden at once, it would never start.
    void Wake() override;
    void OnDestroy() override;
};

}  // namespace knickets
