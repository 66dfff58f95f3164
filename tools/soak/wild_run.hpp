#pragma once
// Long wild-child runs: the monkey over every place, in chunks, with the town checked for in between.
#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct WildOptions {
    std::vector<uint32_t> seeds{1, 2, 3};
    double minutes = 20;    // of game time, per seed
    bool advanced = false;  // start from a save of weeks of play rather than a new player
};

/// Runs each seed in its own process; prints what went wrong and a line per seed. 0 when nothing did.
int RunWild(const WildOptions& options);

}  // namespace soak
