/*
 * Makes one advanced save, lists its keys, and starts the game once per case on a private copy in
 * which a single value has been replaced. The parent forks these launches itself rather than
 * through RunChild, since several run at once, and learns each result from the exit code. The good
 * save is only read after it is made, so every case begins from the same state. A launch passes
 * when the town is reached and no fault was raised.
 */
#include "nonsense_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "child.hpp"
#include "driver.hpp"
#include "engine/storage/preferences.hpp"
#include "way_home.hpp"

namespace soak {

namespace fs = std::filesystem;
using engine::PreferenceKind;
using engine::Preferences;

namespace {
constexpr double MAKE_LIMIT_SECONDS = 900;
constexpr float NONSENSE_HOME_SECONDS = 60;
constexpr size_t LONG_TEXT = 100000;

// The order must match NONSENSE_NAMES, which is indexed by these values. `Count` stays last, as it
// gives the number of kinds.
enum class Nonsense { WrongType, Huge, Negative, Garbage, Empty, Count };
constexpr const char* NONSENSE_NAMES[] = {"of the wrong type", "huge", "negative", "garbage text", "empty"};

struct Case {
    std::string key;
    PreferenceKind kind;
    Nonsense nonsense;
};

/// Stores one kind of nonsense under the key, in place of what the game saved there.
void Spoil(const Case& c) {
    switch (c.nonsense) {
        case Nonsense::WrongType:
            // A text key receives a number, and a number key receives a text.
            if (c.kind == PreferenceKind::Text)
                Preferences::SetInt(c.key, 7);
            else
                Preferences::SetString(c.key, "seven");
            break;
        case Nonsense::Huge:
            // The kind is the one the key had in the good save, so exactly one of these three
            // lines applies, and the value keeps its type.
            if (c.kind == PreferenceKind::Int) Preferences::SetInt(c.key, std::numeric_limits<int32_t>::max());
            if (c.kind == PreferenceKind::Float) Preferences::SetFloat(c.key, std::numeric_limits<float>::max());
            if (c.kind == PreferenceKind::Text) Preferences::SetString(c.key, std::string(LONG_TEXT, '9'));
            break;
        case Nonsense::Negative:
            if (c.kind == PreferenceKind::Int) Preferences::SetInt(c.key, std::numeric_limits<int32_t>::min());
            if (c.kind == PreferenceKind::Float) Preferences::SetFloat(c.key, -1e30f);
            if (c.kind == PreferenceKind::Text) Preferences::SetString(c.key, "-2147483648");
            break;
        case Nonsense::Garbage:
            // Stored as text whatever the key's kind, so a number key changes its type here too.
            // The empty case below does the same.
            Preferences::SetString(c.key, "\xff\xfe{[<%s\x01 \xc3(Ω");
            break;
        case Nonsense::Empty:
            Preferences::SetString(c.key, "");
            break;
        case Nonsense::Count:
            break;
    }
}

/// One launch on a copy of the good save with one value spoilt; its exit code says whether it held.
int LaunchSpoilt(const std::string& good, const Case& c) {
    // Launches run side by side, so each needs a folder of its own; a shared one would mix their
    // spoilt values.
    const std::string folder = TempFolder("nonsense");
    fs::copy(good, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Preferences::Open(folder);
    Spoil(c);
    // The spoilt value has to reach the disk, and the store has to be closed, before the driver
    // starts on this folder.
    Preferences::Flush();
    Preferences::Close();
    int code = 0;
    {
        // This inner block ends the driver's life before the folder is removed below.
        drive::Launch launch;
        launch.dataFolder = folder;
        drive::Driver driver(launch);
        driver.Start();
        std::string where;
        if (!drive::WalkHome(driver, NONSENSE_HOME_SECONDS, &where)) {
            std::fprintf(stderr, "soak: %s %s: the town was not reached: %s\n", c.key.c_str(),
                         NONSENSE_NAMES[static_cast<int>(c.nonsense)], where.c_str());
            code = 1;
        }
        if (driver.Faults() > 0) {
            std::fprintf(stderr, "soak: %s %s: %d faults\n", c.key.c_str(),
                         NONSENSE_NAMES[static_cast<int>(c.nonsense)], driver.Faults());
            code = 1;
        }
        driver.Quit();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return code;
}
}  // namespace

int RunNonsense(const NonsenseOptions& options) {
    const std::string good = TempFolder("nonsense-good");
    if (!MakeAdvancedSaveIn(good, MAKE_LIMIT_SECONDS)) {
        std::printf("the save to spoil could not be made\n");
        return 1;
    }
    // Filled completely before the first fork: `running` keeps pointers to these elements, and a
    // vector that grew later would leave them dangling.
    std::vector<Case> cases;
    Preferences::Open(good);
    const std::vector<std::string> keys = Preferences::Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const PreferenceKind kind = *Preferences::KindOf(keys[i]);
        // With one kind per key, the kinds rotate by position: key 0 gets the wrong type, key 1 a
        // huge value, and key 6 a huge one again, as 6 % 5 is 1.
        const int kinds = static_cast<int>(Nonsense::Count);
        if (options.everyKind)
            for (int n = 0; n < kinds; ++n) cases.push_back({keys[i], kind, static_cast<Nonsense>(n)});
        else
            cases.push_back({keys[i], kind, static_cast<Nonsense>(i % kinds)});
    }
    // Closed before any fork, so that no child inherits an open store.
    Preferences::Close();
    // Side by side, a few at a time: each launch is a process of its own.
    std::map<pid_t, const Case*> running;
    int failed = 0;
    // Waits for whichever launch ends first and frees its slot. The child that made the save was
    // already collected by RunChild, so it cannot turn up here.
    auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        const Case* c = running.at(pid);
        running.erase(pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::printf("%s %s: FAILED%s\n", c->key.c_str(), NONSENSE_NAMES[static_cast<int>(c->nonsense)],
                        WIFSIGNALED(status) ? " (crashed)" : "");
        }
    };
    for (const Case& c : cases) {
        // With `atOnce` at 8, the ninth launch waits until one of the first eight has ended.
        if (static_cast<int>(running.size()) >= options.atOnce) reap();
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) _exit(LaunchSpoilt(good, c));
        running[pid] = &c;
    }
    while (!running.empty()) reap();
    std::printf("%zu keys, %zu spoilt launches, %d failed\n", keys.size(), cases.size(), failed);
    std::error_code ec;
    fs::remove_all(good, ec);
    return failed > 0 ? 1 : 0;
}

}  // namespace soak
