/*
 * Turns linear progress into eased progress. Evaluate settles both ends itself and picks a formula
 * for what lies between. Most out curves are the in curve mirrored through 1 - t, and most in-out
 * curves come from EaseInOut, which joins two half-size copies of an in curve.
 */
#include "engine/anim/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float EASE_PI = std::numbers::pi_v<float>;
// How far the back curves overshoot; 1.70158 gives about a tenth.
constexpr float BACK_OVERSHOOT = 1.70158f;
// EaseInOut halves its curve and the overshoot with it. The larger factor, about 2.595, dips to
// about -0.2, which halves back to a tenth.
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Four parabolas that meet at 1. The first rises from 0, and the others dip to 0.75, 0.9375 and
// 0.984375 before the next contact.
float EaseOutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float EaseInOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float EasePower2(float t) {
    return t * t;
}
float EasePower3(float t) {
    return t * t * t;
}
float EasePower4(float t) {
    return t * t * t * t;
}
// Yields about 0.001 at 0, not 0; the early return in Evaluate supplies the exact start.
float EaseInExpo(float t) {
    return std::pow(2.f, 10 * t - 10);
}
float EaseInBackStrong(float t) {
    return t * t * ((BACK_IN_OUT_OVERSHOOT + 1) * t - BACK_IN_OUT_OVERSHOOT);
}
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * EASE_PI / 2);
        case Ease::OutSine:
            return std::sin(t * EASE_PI / 2);
        case Ease::InOutSine:
            return -(std::cos(EASE_PI * t) - 1) / 2;
        case Ease::InQuad:
            return EasePower2(t);
        case Ease::OutQuad:
            return 1 - EasePower2(u);
        case Ease::InOutQuad:
            return EaseInOut(t, EasePower2);
        case Ease::InCubic:
            return EasePower3(t);
        case Ease::OutCubic:
            return 1 - EasePower3(u);
        case Ease::InOutCubic:
            return EaseInOut(t, EasePower3);
        case Ease::InQuart:
            return EasePower4(t);
        case Ease::OutQuart:
            return 1 - EasePower4(u);
        case Ease::InOutQuart:
            return EaseInOut(t, EasePower4);
        case Ease::InExpo:
            return EaseInExpo(t);
        case Ease::OutExpo:
            return 1 - EaseInExpo(u);
        case Ease::InOutExpo:
            return EaseInOut(t, EaseInExpo);
        case Ease::InBack:
            return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
        case Ease::OutBack:
            return 1 + (BACK_OVERSHOOT + 1) * EasePower3(t - 1) + BACK_OVERSHOOT * EasePower2(t - 1);
        case Ease::InOutBack:
            return EaseInOut(t, EaseInBackStrong);
        case Ease::OutElastic:
            // The quarter-period shift starts the sine at -1, so the curve leaves from 0 and then
            // swings around 1 with shrinking height.
            return std::pow(2.f, -10 * t) * std::sin((t - ELASTIC_PERIOD / 4) * (2 * EASE_PI) / ELASTIC_PERIOD) + 1;
        case Ease::OutBounce:
            return EaseOutBounce(t);
    }
    return t;
}

}  // namespace engine
