/*
 * Starts programs directly from an argument list and remembers their process ids until they are
 * collected. Start adds an id to the running list and Reap, which has to be called regularly,
 * removes it once the program has ended. A replacement runner takes over Start completely, so no
 * process is made and no id is kept.
 */
#include "engine/device/launcher.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace engine {

namespace {

struct LauncherState {
    Launcher::Runner replacement;
    std::vector<pid_t> running;
};

LauncherState& Launched() {
    static LauncherState state;
    return state;
}

}  // namespace

bool Launcher::Start(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    auto& l = Launched();
    if (l.replacement) return l.replacement(argv);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The array must end in a null pointer. Its entries point into the strings of argv, which
    // outlive the spawn call.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    l.running.push_back(pid);
    return true;
}

bool Launcher::OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos) return false;
    std::string dirs = path;
    size_t start = 0;
    // For "/a:/bin" start goes 0, 3, 8 and the loop ends, as 8 is past the length of 7. Empty
    // entries are skipped, not taken as the current folder.
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

void Launcher::Reap() {
    auto& running = Launched().running;
    // With WNOHANG, waitpid gives 0 while the program still runs. The id of a finished one, or -1
    // on an error, drops the entry; without this call finished children would stay as zombies.
    std::erase_if(running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

Launcher::Runner Launcher::Replace(Runner runner) {
    auto previous = std::move(Launched().replacement);
    Launched().replacement = std::move(runner);
    return previous;
}

}  // namespace engine
