#pragma once
// The pointing hand that shows a child where to tap inside a minigame.
#include "engine/scene/component.hpp"

namespace knickets {

class TutorialHand : public engine::Component {
public:
    void InstantHide();
};

}  // namespace knickets
