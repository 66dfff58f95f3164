#pragma once
// A bonus coin caught in a round, shown on a canvas: it bursts, grows, shrinks away and pays one coin.
#include "engine/core/routine.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class UICoin : public engine::Component {
public:
    engine::Ref<engine::Object> collectVFX;

    void OnEnable() override;

private:
    engine::Routine Collect();
};

}  // namespace knickets
