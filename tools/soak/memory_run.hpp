#pragma once
// Goes from place to place and watches the resident memory: it must level off, not climb.
namespace soak {

struct MemoryOptions {
    int changes = 200;
    int baseline = 20;       // the changes whose end is the reference
    double allowedMib = 10;  // growth allowed from there to the last change
};

int RunMemory(const MemoryOptions& options);

}  // namespace soak
