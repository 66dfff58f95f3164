#pragma once
#include <cmath>

#include "engine/core/math.hpp"

namespace knickets {

class Vector2Extension {
public:
    /// Each part to the nearest whole number, halves to the even one: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
    static engine::Vec2 roundVec2(engine::Vec2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
};

}  // namespace knickets
