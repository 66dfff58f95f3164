/*
 * Plays the game in a child process, kills it after a random time, and checks in a second child
 * what the save still holds and whether the game starts on it. The two children share only files:
 * the save folder and a JSON snapshot of the values last known to be on disk. The player writes
 * the snapshot after the store, and the checker reads it before opening that store. Save and
 * snapshot carry over from one round to the next, so each round plays on from the state the
 * previous check left.
 */
#include "kill_run.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "child.hpp"
#include "driver.hpp"
#include "engine/storage/preferences.hpp"
#include "error_watch.hpp"
#include "way_home.hpp"

namespace soak {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

namespace {
constexpr float KILL_MONKEY_SECONDS = 0.25f;  // of play between two looks at what is on disk
constexpr double PLAY_LIMIT_SECONDS = 3600;
// A check still running after this long is killed and counts as NoStart.
constexpr double CHECK_LIMIT_SECONDS = 300;
constexpr float KILL_HOME_SECONDS = 90;
constexpr double MIN_PLAY_SECONDS = 0.2;

/// Every saved value as text with its kind, so that two stores compare exactly.
Values ReadValues() {
    // The kind is part of the text, so the number 7 (`int 7`) and the string 7 (`text 7`) do not
    // compare equal.
    Values values;
    for (const std::string& key : engine::Preferences::Keys()) {
        switch (*engine::Preferences::KindOf(key)) {
            case engine::PreferenceKind::Int:
                values[key] = "int " + std::to_string(engine::Preferences::GetInt(key));
                break;
            case engine::PreferenceKind::Float:
                // fmt writes the shortest digits that read back as the same float, so two
                // different values never share a text. A fixed number of decimals would hide small
                // differences.
                values[key] = fmt::format("float {}", engine::Preferences::GetFloat(key));
                break;
            case engine::PreferenceKind::Text:
                values[key] = "text " + engine::Preferences::GetString(key);
                break;
        }
    }
    return values;
}

/// Written beside and renamed over, so that a kill never leaves half a snapshot.
void WriteSnapshot(const std::string& file, const Values& values) {
    const std::string partial = file + ".partial";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // rename. A named stream would still be open there, and the renamed file could be incomplete.
    std::ofstream(partial) << nlohmann::json(values).dump();
    fs::rename(partial, file);
}

// Gives an empty map when there is no file yet, as in the first round or after a kill that came
// before the first snapshot.
Values ReadSnapshot(const std::string& file) {
    std::ifstream in(file);
    if (!in) return {};
    return nlohmann::json::parse(in).get<Values>();
}

/// Plays until killed. Whenever everything the game holds is on disk and differs from the last
/// snapshot, the snapshot is renewed: that is what a restart must find.
int PlayUntilKilled(const std::string& folder, const std::string& snapshot, uint32_t seed) {
    drive::Launch launch;
    launch.dataFolder = folder;
    launch.seed = seed;
    drive::Driver driver(launch);
    driver.Start();
    // Starts from the previous round's snapshot, so the file is rewritten only once the values
    // differ from it.
    Values last = ReadSnapshot(snapshot);
    for (;;) {
        driver.Monkey(KILL_MONKEY_SECONDS);
        // With changes pending or a failed flush, memory is ahead of the disk, and a snapshot
        // taken now would demand values that a restart cannot find.
        if (engine::Preferences::HasUnsavedChanges() || engine::Preferences::LastFlushFailed()) continue;
        Values now = ReadValues();
        // `last` is updated in the same step as the file, so the next look compares with what was
        // really written.
        if (now != last) WriteSnapshot(snapshot, last = std::move(now));
    }
}

fs::file_time_type NewestWrite(const std::string& folder) {
    fs::file_time_type newest{};
    std::error_code ec;
    for (const char* name : {"preferences.db", "preferences.db-journal"}) {
        const auto t = fs::last_write_time(fs::path(folder) / name, ec);
        if (!ec && t > newest) newest = t;
    }
    return newest;
}

// The checking child hands its verdict to the parent as its exit code, so the values must stay
// small and non-negative.
enum class Verdict { Same, Newer, Lost, Unreadable, NoStart };

/// A fresh launch after the kill: the store as found on disk, then the game started on it.
int CheckAfterKill(const std::string& folder, const std::string& snapshot, uint32_t seed) {
    drive::ErrorWatch errors;
    const Values expected = ReadSnapshot(snapshot);
    std::string why;
    if (!engine::Preferences::Open(folder, &why)) {
        std::fprintf(stderr, "soak: the save cannot be opened: %s\n", why.c_str());
        return static_cast<int>(Verdict::Unreadable);
    }
    const Values found = ReadValues();
    // Closed before the launch below, which starts the game on the same folder.
    engine::Preferences::Close();
    if (!errors.Errors().empty()) {
        std::fprintf(stderr, "soak: %s\n", errors.Errors().front().c_str());
        return static_cast<int>(Verdict::Unreadable);
    }
    Verdict verdict = Verdict::Same;
    // Only the snapshot's keys count: if it holds `a` and the store holds `a` and `b`, the extra
    // `b` is no loss. An empty snapshot passes whatever the store holds.
    const bool kept = std::all_of(expected.begin(), expected.end(), [&](const auto& kv) {
        const auto it = found.find(kv.first);
        return it != found.end() && it->second == kv.second;
    });
    if (!kept) {
        // Written after the snapshot: a flush that the kill caught before it could be snapshotted.
        std::error_code ec;
        const bool later = fs::exists(snapshot, ec) && NewestWrite(folder) > fs::last_write_time(snapshot, ec);
        verdict = later ? Verdict::Newer : Verdict::Lost;
        if (!later)
            for (const auto& [key, value] : expected)
                if (!found.contains(key) || found.at(key) != value)
                    std::fprintf(stderr, "soak: lost %s = %s (found %s)\n", key.c_str(), value.c_str(),
                                 found.contains(key) ? found.at(key).c_str() : "nothing");
    }
    drive::Launch launch;
    launch.dataFolder = folder;
    launch.seed = seed;
    drive::Driver driver(launch);
    driver.Start();
    std::string where;
    // A failed launch outranks the comparison above: even if all values were kept, the result is
    // NoStart.
    if (!drive::WalkHome(driver, KILL_HOME_SECONDS, &where) || driver.Faults() > 0) {
        std::fprintf(stderr, "soak: after the kill the town was not reached: %s\n", where.c_str());
        return static_cast<int>(Verdict::NoStart);
    }
    driver.Quit();
    return static_cast<int>(verdict);
}
}  // namespace

int RunKills(const KillOptions& options) {
    const std::string root = TempFolder("kills");
    // The snapshot lies beside the save folder, not in it, so the game never finds a foreign file
    // among its data.
    const std::string folder = root + "/save", snapshot = root + "/flushed.json";
    fs::create_directories(folder);
    // A player past the tutorial, so that every kill lands in play rather than in the first screens.
    RunChild(
        [&] {
            drive::Launch launch;
            launch.dataFolder = folder;
            launch.skipTutorial = true;
            drive::Driver driver(launch);
            driver.Start();
            driver.Wait(2);
            driver.Quit();
            return 0;
        },
        CHECK_LIMIT_SECONDS);
    std::mt19937 rng(options.seed);
    std::uniform_real_distribution<double> when(MIN_PLAY_SECONDS, options.maxPlaySeconds);
    std::map<Verdict, int> counts;
    for (int i = 0; i < options.times; ++i) {
        // Gives every round its own seed: options.seed 2 and round 5 make 2005. The ranges of
        // neighbouring seeds stay apart up to 1000 rounds.
        const uint32_t seed = options.seed * 1000u + static_cast<uint32_t>(i);
        const double after = when(rng);
        // The time limit is the kill itself, so `timedOut` is the expected end here. The game's
        // start-up counts towards `after`.
        const ChildEnd played = RunChild([&] { return PlayUntilKilled(folder, snapshot, seed); }, after);
        if (!played.timedOut)
            std::fprintf(stderr, "soak: kill %d: the game ended by itself before the kill (code %d, signal %d)\n", i,
                         played.code, played.signal);
        const ChildEnd checked = RunChild([&] { return CheckAfterKill(folder, snapshot, seed); }, CHECK_LIMIT_SECONDS);
        const Verdict verdict = checked.exited ? static_cast<Verdict>(checked.code) : Verdict::NoStart;
        ++counts[verdict];
        if (verdict != Verdict::Same && verdict != Verdict::Newer)
            std::printf("kill %d after %.2f s: FAILED (%d)\n", i, after, static_cast<int>(verdict));
    }
    std::printf("%d kills: %d found the last flush, %d a later one, %d lost values, %d unreadable, %d did not start\n",
                options.times, counts[Verdict::Same], counts[Verdict::Newer], counts[Verdict::Lost],
                counts[Verdict::Unreadable], counts[Verdict::NoStart]);
    std::error_code ec;
    fs::remove_all(root, ec);
    return counts[Verdict::Lost] + counts[Verdict::Unreadable] + counts[Verdict::NoStart] > 0 ? 1 : 0;
}

}  // namespace soak
