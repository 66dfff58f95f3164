#pragma once
// Nonsense in one saved value at a time, for every key that a well-played save holds: the game must
// still start and reach the town, with no fault.
namespace soak {

struct NonsenseOptions {
    bool everyKind = true;  // all five kinds of nonsense for each key; else one, in turn
    int atOnce = 8;         // launches running side by side
};

int RunNonsense(const NonsenseOptions& options);

}  // namespace soak
