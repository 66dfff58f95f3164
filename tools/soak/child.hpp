#pragma once
// Each launch of the game is a process of its own, as a restart on a phone would be: the soak forks one
// per launch and watches it from outside.
#include <functional>
#include <string>

namespace soak {

struct ChildEnd {
    bool exited = false;  // by itself, with `code`; else killed, by `signal`
    int code = 0;
    int signal = 0;
    bool timedOut = false;
};

/// Runs `body` in a forked process and waits for it at most `seconds`; its return value is the exit code.
ChildEnd RunChild(const std::function<int()>& body, double seconds);

/// Plays a fresh game in `folder` until its save is an advanced player's, in a process of its own; false when
/// that failed, raised a fault or took more than `seconds`.
bool MakeAdvancedSaveIn(const std::string& folder, double seconds);

/// A fresh empty folder under the temporary one.
std::string TempFolder(const std::string& what);

}  // namespace soak
