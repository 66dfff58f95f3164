/*
 * Removes a scene object's children and turns a vector into its angle, in radians or degrees.
 */
#include "framework/util/qf_extensions.hpp"

#include <cmath>

#include "engine/scene/object.hpp"

namespace knickets {

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;
}

void QFExtensions::ClearChildren(engine::Object& transform) {
    // Counting down keeps the indices still to visit valid if a destroyed child leaves the list.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) engine::Destroy(transform.Child(i));
}

float QFExtensions::AngleRadians(engine::Vec2 vec) {
    return std::atan2(vec.y, vec.x);
}

float QFExtensions::Angle(engine::Vec2 vec) {
    return AngleRadians(vec) * DEGREES_PER_RADIAN;
}

}  // namespace knickets
