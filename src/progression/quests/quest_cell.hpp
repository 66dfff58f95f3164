#pragma once
// One quest in a list: what it asks, how far along it is, and its claim button.
#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class QuestSlot;

class QuestCell : public engine::Component {
public:
    engine::Signal<> OnClaim;
    void Initialize(QuestSlot& slot);
};

}  // namespace knickets
