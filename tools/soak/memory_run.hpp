#pragma once
// Goes from place to place and watches the resident memory: it must level off, not climb.
#include <vector>

namespace soak {

struct MemoryOptions {
    int changes = 200;
    int baseline = 20;       // the first changes, whose readings are the reference
    double allowedMib = 10;  // growth allowed from there to the last changes
};

/// Where the first `baseline` readings and as many last ones stand (their medians), and whether the second
/// stays within `allowedMib` of the first. One reading is one change of place; what a place keeps resident
/// differs by several MiB from one visit to the next, so a median, unlike a single reading, follows the trend.
struct MemoryVerdict {
    double first = 0, last = 0;
    bool flat = true;
};
MemoryVerdict JudgeMemory(const std::vector<double>& residentMib, int baseline, double allowedMib);

int RunMemory(const MemoryOptions& options);

}  // namespace soak
