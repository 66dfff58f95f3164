#pragma once
// One trophy: its cup, its tier and the progress to the next.
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class TrophySlot;

class TrophyCell : public engine::Component {
public:
    engine::Signal<> OnClaim;
    void Initialize(TrophySlot& slot);
};

}  // namespace knickets
