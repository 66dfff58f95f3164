#pragma once
// The game's arithmetic: 32-bit floats, y up, and a few rules that game code leans on
// (lerp clamps, halves round to even, the unit of a zero vector is zero).
#include <cmath>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#rrggbb" or "#rrggbbaa"; anything else is a programming error and throws.
    static Color Hex(std::string_view hex);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}

/// Rounds halves to the even neighbour, as banker's rounding does.
inline float RoundHalfEven(float v) {
    return std::nearbyint(v);
}
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}

inline Vec3 Normalized(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3{0};
}
inline Vec2 Normalized(Vec2 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec2{0};
}

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

/// Euler angles in degrees, applied z, then x, then y: yaw 0 faces +z, yaw 90 faces +x.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat q);

}  // namespace engine
