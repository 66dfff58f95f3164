/*
 * Parses hex colours, steps values towards a target without overshooting, and converts between
 * Euler angles and quaternions. The two conversions share one rotation order and have to change
 * together.
 */
#include "engine/core/math.hpp"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) throw std::invalid_argument("colour '" + std::string(hex) + "'");
    // Alpha stays 1 when only six digits are given: "#ff8000" becomes 1, 128/255 (about 0.502), 0,
    // 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("colour '" + std::string(hex) + "'");
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 to = target - current;
    const float dist = glm::length(to);
    // Returning the target itself lets callers compare for arrival exactly; the zero test prevents
    // dividing by zero when maxDelta is negative.
    if (dist <= maxDelta || dist == 0.f) return target;
    return current + to / dist * maxDelta;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3{1, 0, 0});
    const Quat qy = glm::angleAxis(r.y, Vec3{0, 1, 0});
    const Quat qz = glm::angleAxis(r.z, Vec3{0, 0, 1});
    return qy * qx * qz;
}

Vec3 ToEuler(Quat q) {
    // Inverse of FromEuler (y * x * z), with angles in [0, 360).
    const Mat4 m = glm::mat4_cast(q);
    // glm indexes column first, so this is column 2, row 1, which holds -sin(x) for the y * x * z
    // product.
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, yaw and roll turn about the same axis, so roll becomes 0 and
        // yaw takes both: (90, 30, 10) comes back as (90, 20, 0).
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 deg = glm::degrees(Vec3{x, y, z});
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -90 stays -90 and then becomes 270.
        deg[i] = std::fmod(deg[i], 360.f);
        if (deg[i] < 0) deg[i] += 360.f;
    }
    return deg;
}

}  // namespace engine
