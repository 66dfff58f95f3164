#pragma once
// Removes an effect's object once nothing in it still shows or sounds: no live particles, no playing
// sound. It waits a frame first, so an effect that has not begun yet is not taken for one that ended.
#include "engine/scene/component.hpp"

namespace knickets::kit {

class EffectCleanup : public engine::Component {
public:
    void Update() override;

private:
    int frames_ = 0;
};

}  // namespace knickets::kit
