#pragma once
// Where a place's peak memory comes from: a thread reads the resident memory every few milliseconds and keeps,
// for each step of a visit (the old place torn down, the new one built, its first frames drawn, its play), the
// most it saw then, split into the process's own memory and the library files it maps, and at its start what
// the heap, the textures, the scenes' meshes and the glyph pages held.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class MemoryTrace {
public:
    MemoryTrace();
    ~MemoryTrace();
    MemoryTrace(const MemoryTrace&) = delete;
    MemoryTrace& operator=(const MemoryTrace&) = delete;

    /// Starts a step; what follows is counted to it until the next. Main thread only.
    void Step(const std::string& name);
    /// One line per step since the last call: resident at its start, the most during it (anon + file), in MiB.
    std::string Report();

private:
    struct Reading {
        double anonMib = 0, fileMib = 0;
    };
    struct Stretch {
        std::string name;
        Reading start, most;
        double heapUsedMib = 0, heapHeldMib = 0, texturesMib = 0, meshesMib = 0, uiMeshesMib = 0;  // at the start
        size_t glyphPages = 0;
    };
    static Reading Read();
    void Sample();

    std::vector<Stretch> steps_;
    std::atomic<int> current_{-1};
    std::atomic<double> mostAnon_{0}, mostFile_{0};
    std::atomic<bool> stop_{false};
    std::thread sampler_;
};

}  // namespace bench
