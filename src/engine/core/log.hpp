#pragma once
// The engine's log. Each line carries the calling function, which std::source_location supplies,
// and goes to standard error and to whoever listens (the game's own log keeps every line).
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string where;  // "Class::Method" or the function, as the compiler names it
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text, std::source_location at = std::source_location::current());
    static void Info(std::string_view text, std::source_location at = std::source_location::current()) {
        Write(LogLevel::Info, text, at);
    }
    static void Warning(std::string_view text, std::source_location at = std::source_location::current()) {
        Write(LogLevel::Warning, text, at);
    }
    static void Error(std::string_view text, std::source_location at = std::source_location::current()) {
        Write(LogLevel::Error, text, at);
    }

    /// Lines below this level are dropped before they are formatted or listened to.
    static void SetMinimum(LogLevel level);
    static bool Enabled(LogLevel level);
    /// One listener at a time; tests and the game's log use it. Returns the previous one.
    static std::function<void(const LogLine&)> SetListener(std::function<void(const LogLine&)> listener);
    /// Silences standard error, for tools whose stdout is the product (the driver keeps stderr).
    static void SetEcho(bool echo);

    /// "Class::Method" from a compiler's function signature.
    static std::string ShortName(std::string_view function);
};

/// An exception that escaped a hook, routine or callback. The frame goes on; a child keeps playing, a test fails.
class Faults {
public:
    static void Report(std::string_view where, std::string_view what);
    static int Count();
    static const std::string& Last();

    /// Runs fn, turning any exception into a fault. Returns false when one was caught.
    template <class F>
    static bool Guard(std::string_view where, F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            Report(where, e.what());
        } catch (...) {
            Report(where, "unknown exception");
        }
        return false;
    }
};

}  // namespace engine
