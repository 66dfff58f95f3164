// knickets-soak: the long proofs that are never tests, each launch in a process of its own.
//   knickets-soak wild [--seeds 1,2,3] [--minutes M] [--advanced]   the wild child, M minutes of game time a seed
//   knickets-soak kill [--times N] [--seed S]                      SIGKILL at random moments, then a restart
//   knickets-soak memory [--changes N]                             resident memory over N changes of place
//   knickets-soak nonsense [--one-kind]                            each saved value spoilt in turn, then a start
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kill_run.hpp"
#include "memory_run.hpp"
#include "nonsense_run.hpp"
#include "wild_run.hpp"

namespace {
const char* USAGE =
    "Usage: knickets-soak wild [--seeds 1,2,3] [--minutes M] [--advanced]\n"
    "       knickets-soak kill [--times N] [--seed S]\n"
    "       knickets-soak memory [--changes N]\n"
    "       knickets-soak nonsense [--one-kind]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "knickets-soak: %s\n%s", problem.c_str(), USAGE);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("say which proof to run");
    const std::string what = argv[1];
    soak::WildOptions wild;
    soak::KillOptions kills;
    soak::MemoryOptions memory;
    soak::NonsenseOptions nonsense;
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string a = argv[i];
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
                return argv[++i];
            };
            if (a == "--seeds") {
                wild.seeds.clear();
                std::istringstream list(value());
                for (std::string s; std::getline(list, s, ',');) wild.seeds.push_back(std::stoul(s));
            } else if (a == "--minutes") {
                wild.minutes = std::stod(value());
            } else if (a == "--advanced") {
                wild.advanced = true;
            } else if (a == "--times") {
                kills.times = std::stoi(value());
            } else if (a == "--seed") {
                kills.seed = static_cast<uint32_t>(std::stoul(value()));
            } else if (a == "--one-kind") {
                nonsense.everyKind = false;
            } else if (a == "--changes") {
                memory.changes = std::stoi(value());
            } else {
                return Usage("unknown option '" + a + "'");
            }
        }
    } catch (const std::exception& e) {
        return Usage(e.what());
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("BROWSER", "true", 0);  // a link the child opens goes nowhere
    if (what == "wild") return soak::RunWild(wild);
    if (what == "kill") return soak::RunKills(kills);
    if (what == "memory") return soak::RunMemory(memory);
    if (what == "nonsense") return soak::RunNonsense(nonsense);
    if (what == "--help" || what == "-h") return std::fputs(USAGE, stdout), 0;
    return Usage("no proof called '" + what + "'");
}
