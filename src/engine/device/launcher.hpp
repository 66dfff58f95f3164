#pragma once
// Starts a desktop program (the browser, the notifier) with its arguments handed over as they are:
// no shell ever sees them, so no text from anywhere can become a command.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Launcher {
public:
    using Runner = std::function<bool(const std::vector<std::string>& argv)>;

    /// Starts argv[0], found on PATH, without waiting for it. False when it could not be started.
    static bool Start(const std::vector<std::string>& argv);
    /// Whether a program of that name is on PATH.
    static bool OnPath(const std::string& program);
    /// Collects programs that have finished; the device services call it every frame.
    static void Reap();
    /// Tests see what would be started instead of starting it. Returns the previous runner (null: the real one).
    static Runner Replace(Runner runner);
};

}  // namespace engine
