#pragma once
// Gems counting up from one value to another.
#include "framework/panels/panel.hpp"

namespace knickets {

class GemPanel : public Panel {
public:
    void ShowGems(int startingGems, int targetGems);
};

}  // namespace knickets
