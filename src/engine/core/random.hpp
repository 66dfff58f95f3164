#pragma once
// The one random generator. Integer draws exclude their top, float draws include it.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    /// [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    /// [min, max], both ends included.
    static float Range(float min, float max);
    /// [0, 1].
    static float Value() { return Range(0.f, 1.f); }
    static std::mt19937& Engine();
};

}  // namespace engine
