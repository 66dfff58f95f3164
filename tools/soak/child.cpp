/*
 * Forks a process for a piece of work, polls it until it ends or its time runs out, and turns the
 * wait status into a plain result. The save maker plays its game through the same path, so the
 * caller's own memory is left untouched.
 */
#include "child.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "advanced_save.hpp"
#include "driver.hpp"

namespace soak {

namespace {
constexpr auto CHILD_POLL = std::chrono::milliseconds(20);

}  // namespace

ChildEnd RunChild(const std::function<int()>& body, double seconds) {
    // Empties the buffers before the fork; otherwise the child would inherit pending output and
    // print it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "knickets-soak: %s\n", e.what());
        }
        std::fflush(nullptr);
        // Skips the exit handlers inherited from the parent. Only the low 8 bits survive, so 256
        // would read as 0.
        _exit(code);
    }
    ChildEnd end;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            end.timedOut = true;
            kill(pid, SIGKILL);
            // Collects the killed child. One that ended just before the kill keeps its real exit
            // status, with `timedOut` set.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(CHILD_POLL);
    }
    end.exited = WIFEXITED(status);
    end.code = end.exited ? WEXITSTATUS(status) : 0;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return end;
}

bool MakeAdvancedSaveIn(const std::string& folder, double seconds) {
    const ChildEnd made = RunChild(
        [&] {
            drive::Launch launch;
            launch.dataFolder = folder;
            launch.skipTutorial = true;
            drive::Driver driver(launch);
            driver.Start();
            drive::MakeAdvancedSave(driver);
            driver.Quit();
            return driver.Faults() > 0 ? 1 : 0;
        },
        seconds);
    return made.exited && made.code == 0;
}

std::string TempFolder(const std::string& what) {
    std::string pattern = "/tmp/knickets-" + what + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace soak
