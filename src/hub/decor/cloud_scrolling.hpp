#pragma once
// Something that drifts sideways across the sky for ever: past its limit it comes round from the
// other side.
#include "engine/scene/component.hpp"

namespace knickets {

class CloudScrolling : public engine::Component {
public:
    enum class Direction : int { Left = 0, Right = 1 };

    float _speed = 0;   // world units per second
    float _xLimit = 0;  // world units either side of x = 0
    Direction _direction = Direction::Right;

    void Update() override;
};

}  // namespace knickets
