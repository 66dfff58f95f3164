#pragma once
// Runs a stage's jobs on a pool of threads, skipping those whose stamp is fresh, with progress on stderr.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "stamp_book.hpp"

namespace bake {

struct Job {
    std::string name;     // unique across the bake; also the stamp's name
    uint64_t digest = 0;  // of every input and of the recipe's version
    std::vector<std::filesystem::path> outputs;
    std::function<void()> run;  // throws BakeError (or anything) on failure
};

struct StageReport {
    int baked = 0;
    int fresh = 0;
    std::vector<std::string> errors;
};

class JobPool {
public:
    /// One thread per core, fewer when memory is short (a figure needs about 64 MiB while it is painted).
    static int DefaultWorkers();

    explicit JobPool(int workers, bool quiet = false) : workers_(workers < 1 ? 1 : workers), quiet_(quiet) {}
    StageReport Run(const std::string& stage, std::vector<Job> jobs, const StampBook& stamps) const;

private:
    int workers_;
    bool quiet_;
};

}  // namespace bake
