#pragma once
// What the player's level means, with a debug button that earns exactly the next level.
#include "framework/panels/panel.hpp"

namespace knickets {

class LevelUpInfoPanel : public Panel {
public:
    void DebugLevelUp();
};

}  // namespace knickets
