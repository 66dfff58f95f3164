#pragma once
// Unclamped blends for tween writers: eased progress may overshoot, and progress 1 lands on the goal
// exactly, where a + (b - a) * 1 can miss it by a rounding step.
#include "engine/core/math.hpp"

namespace engine::detail {

template <class T>
T Mix(T from, T to, float p) {
    if (p == 1.f) return to;
    return from + (to - from) * p;
}

inline Color Mix(Color from, Color to, float p) {
    if (p == 1.f) return to;
    return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
            from.a + (to.a - from.a) * p};
}

}  // namespace engine::detail
