#pragma once
// Kills the game at random moments of play and checks each time that it comes back with its save whole.
#include <cstdint>

namespace soak {

struct KillOptions {
    int times = 200;
    uint32_t seed = 1;
    double maxPlaySeconds = 8;  // real seconds of play before a kill, at most
};

int RunKills(const KillOptions& options);

}  // namespace soak
