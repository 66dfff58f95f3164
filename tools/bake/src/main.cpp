// knickets-bake --content DIR --packages DIR --out DIR [--jobs N] [--quiet]
// knickets-bake --content DIR --accessors DIR: only the term accessors, for the build
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "baker.hpp"

int main(int argc, char** argv) {
    // Our pool already fills the cores; librsvg's own worker threads would only contend with it.
    setenv("RAYON_NUM_THREADS", "1", 0);
    bake::BakeOptions options;
    std::string accessors;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fmt::print(stderr, "knickets-bake: {} needs a value\n", arg);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--content") {
            options.content = value();
        } else if (arg == "--packages") {
            options.packages = value();
        } else if (arg == "--out") {
            options.out = value();
        } else if (arg == "--jobs") {
            options.workers = std::stoi(value());
        } else if (arg == "--accessors") {
            accessors = value();
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            fmt::print(
                stderr,
                "knickets-bake: unknown option '{}' (use --content, --packages, --out, --jobs, --quiet, --accessors)\n",
                arg);
            return 2;
        }
    }
    if (!accessors.empty() && !options.content.empty()) return bake::WriteTermAccessors(options, accessors);
    if (options.content.empty() || options.packages.empty() || options.out.empty()) {
        fmt::print(stderr, "knickets-bake: --content, --packages and --out are needed\n");
        return 2;
    }
    return bake::Bake(options);
}
