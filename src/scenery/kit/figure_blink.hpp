#pragma once
// Blinks a figure's eyes at random, every few seconds, by showing its blinking face over the open one.
// Real time, so a figure in a paused game's panel still blinks.
#include "engine/scene/component.hpp"

namespace knickets::kit {

class Blinker : public engine::Component {
public:
    static constexpr float MIN_WAIT = 2.2f, MAX_WAIT = 5.5f;  // seconds with eyes open
    static constexpr float CLOSED = 0.13f;                    // seconds with eyes shut

    void Start() override;
    void Update() override;
    bool EyesShut() const { return shut_; }

private:
    void Show(bool shut);
    float left_ = 0;
    bool shut_ = false;
};

}  // namespace knickets::kit
