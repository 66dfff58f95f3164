/*
 * Lets a random player loose on the game for a set amount of game time per seed, each seed in its
 * own process and with its own save folder. Play goes in chunks: after each one new faults and
 * errors are reported, and after every sixth the run checks that the town can still be reached,
 * then moves on to another place. The parent turns each child's end into a pass or a failure and
 * carries on with the next seed.
 */
#include "wild_run.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>

#include "child.hpp"
#include "driver.hpp"
#include "engine/core/log.hpp"
#include "error_watch.hpp"
#include "progression/tutorial/tutorial_manager.hpp"
#include "way_home.hpp"

namespace soak {

namespace {
constexpr float CHUNK_SECONDS = 30;      // of monkey between two looks at the game
constexpr int CHUNKS_PER_WALK_HOME = 6;  // then the town must be reachable by touch
constexpr float WALK_HOME_SECONDS = 90;
// Real time, unlike the minutes of a run, which are game time; a child still running after six
// hours is killed as hung.
constexpr double CHILD_REAL_LIMIT = 6 * 3600.0;
constexpr double SAVE_REAL_LIMIT = 600;

using Clock = std::chrono::steady_clock;

/// One seed's run inside its own process. Its exit code counts what went wrong.
int WildChild(uint32_t seed, double minutes, const std::string& folder) {
    // Declared before the driver, so it already exists while the game starts and outlives the
    // driver at the end.
    drive::ErrorWatch errors;
    drive::Launch launch;
    launch.seed = seed;
    launch.dataFolder = folder;
    drive::Driver driver(launch);
    driver.Start();
    const std::vector<std::string> places = drive::Driver::Places();
    std::set<std::string> seen;
    int faults = 0, stuck = 0, reported = 0, tutorialChecks = 0;
    const auto began = Clock::now();
    // Rounds down: 10 minutes make 20 chunks, while 0.4 minutes, or 24 seconds, make none.
    const int chunks = static_cast<int>(minutes * 60 / CHUNK_SECONDS);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        driver.Monkey(CHUNK_SECONDS);
        seen.insert(driver.LookNow().scene);
        // Faults() is a running total, so only a rise is news. If several came in one chunk, just
        // the last is printed.
        if (driver.Faults() > faults) {
            faults = driver.Faults();
            std::fprintf(stderr, "soak: seed %u, minute %.1f: fault: %s\n", seed, chunk * CHUNK_SECONDS / 60,
                         engine::Faults::Last().c_str());
        }
        // `reported` remembers how far the list has been printed, so each error appears once, with
        // the minute of the chunk that showed it.
        for (; reported < static_cast<int>(errors.Errors().size()); ++reported)
            std::fprintf(stderr, "soak: seed %u, minute %.1f: error: %s\n", seed, chunk * CHUNK_SECONDS / 60,
                         errors.Errors()[static_cast<size_t>(reported)].c_str());
        // True after chunks 5, 11, 17 and so on, which is every 3 minutes of monkey play.
        if ((chunk + 1) % CHUNKS_PER_WALK_HOME != 0) continue;
        // While the first-run tutorial leads, only what its hand points at answers: the child follows
        // it or waits, and no place is skipped to.
        if (knickets::TutorialManager::Active()) {
            ++tutorialChecks;
            continue;
        }
        std::string where;
        if (!drive::WalkHome(driver, WALK_HOME_SECONDS, &where)) {
            ++stuck;
            std::fprintf(stderr, "soak: seed %u, minute %.1f: the town cannot be reached: %s\n", seed,
                         chunk * CHUNK_SECONDS / 60, where.c_str());
            // `folder` is the save folder inside the temporary one, so the picture lands beside
            // the save, not in it.
            driver.Shot(fmt::format("{}/../stuck-{}-{}.png", folder, seed, chunk));
        }
        // Then on to the next place in turn, so that every place gets its share of the child.
        const std::string& next = places[static_cast<size_t>(chunk / CHUNKS_PER_WALK_HOME) % places.size()];
        try {
            driver.Goto(next);
        } catch (const drive::DriveError& e) {
            // Only logged: the failed jump does not add to `stuck`, and play goes on from wherever
            // the game is.
            std::fprintf(stderr, "soak: seed %u: cannot go to %s: %s\n", seed, next.c_str(), e.what());
        }
    }
    const double real = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf(
        "seed %u: %.0f min of game time in %.0f s, %zu places ended in, %d faults, %zu errors, %d stuck, %d of %d "
        "checks in the tutorial (at step %s)\n",
        seed, minutes, real, seen.size(), faults, errors.Errors().size(), stuck, tutorialChecks,
        chunks / CHUNKS_PER_WALK_HOME, driver.Pref("TutorialStateVersioned").value_or("none").c_str());
    driver.Quit();
    return faults + static_cast<int>(errors.Errors().size()) + stuck > 0 ? 1 : 0;
}
}  // namespace

int RunWild(const WildOptions& options) {
    int failed = 0;
    for (uint32_t seed : options.seeds) {
        const std::string folder = TempFolder("wild") + "/save";
        std::filesystem::create_directories(folder);
        // A seed without its advanced save counts as failed and is not played; the other seeds
        // still run.
        if (options.advanced && !MakeAdvancedSaveIn(folder, SAVE_REAL_LIMIT)) {
            std::printf("seed %u: the advanced save could not be made\n", seed);
            ++failed;
            continue;
        }
        const ChildEnd end = RunChild([&] { return WildChild(seed, options.minutes, folder); }, CHILD_REAL_LIMIT);
        if (!end.exited)
            std::printf("seed %u: CRASHED (signal %d)%s\n", seed, end.signal, end.timedOut ? ", hung" : "");
        if (!end.exited || end.code != 0) ++failed;
    }
    std::printf("%zu runs, %d with a fault\n", options.seeds.size(), failed);
    return failed > 0 ? 1 : 0;
}

}  // namespace soak
