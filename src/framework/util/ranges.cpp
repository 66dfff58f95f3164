/*
 * Interpolates, prints, tests and draws from number ranges; the template bodies here serve both
 * the whole-number and the float range.
 */
#include "framework/util/ranges.hpp"

#include <fmt/format.h>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace knickets {

template <class N>
float NumberRange<N>::Lerp(float t) const {
    // Clamping t keeps the result between the ends: for [10, 20], t = 1.5 gives 20.
    return float(min) + (float(max) - float(min)) * engine::Clamp01(t);
}

template <class N>
std::string NumberRange<N>::ToString() const {
    return fmt::format("[{}-{}]", min, max);
}

// The bodies above are visible only here, so another number type needs its own line or it will not
// link.
template class NumberRange<int>;
template class NumberRange<float>;

bool IntRange::Contains01(float val) const {
    if (val <= 0 && min <= 0) return true;
    // For whole ends, max > 0 means max is at least 1, so [0, 1) takes 1 and 5 although Contains
    // refuses both.
    if (val >= 1 && max > 0) return true;
    return Contains(val);
}

float IntRange::Random() const {
    return float(engine::Random::Range(min, max));
}

bool FloatRange::Contains01(float val) const {
    if (val <= 0 && min <= 0) return true;
    if (val >= 1 && max >= 1) return true;
    return Contains(val);
}

float FloatRange::Random() const {
    return engine::Random::Range(min, max);
}

}  // namespace knickets
