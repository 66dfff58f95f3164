#pragma once
// The whole bake: reads content/ and the packages, plans a job per output, runs them in stages.
#include <filesystem>

namespace bake {

struct BakeOptions {
    std::filesystem::path content;   // the repo's content/ folder
    std::filesystem::path packages;  // the baker's node_modules
    std::filesystem::path out;       // the assets folder
    int workers = 0;                 // 0: as many as the machine allows
    bool quiet = false;
};

/// Bakes, printing progress and every fault on stderr; returns the process exit code.
int Bake(const BakeOptions& options);
/// Only the term accessors, into `folder` (the build compiles them before anything is baked); the sheets'
/// characters are checked by the bake itself, once the fonts are there. Returns the process exit code.
int WriteTermAccessors(const BakeOptions& options, const std::filesystem::path& folder);

}  // namespace bake
