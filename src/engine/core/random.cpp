/*
 * Both overloads draw from one shared generator with a fixed starting seed, and an empty range
 * returns without using up a draw.
 */
#include "engine/core/random.hpp"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 generator(12345u);
    return generator;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 bits give every float step in [0, 1], both ends included.
    const uint32_t bits = Engine()() >> 8;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

}  // namespace engine
