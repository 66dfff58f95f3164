#pragma once
// The game's log. Each line starts with the calling class in brackets and is kept in memory for the
// whole run; outside the editor it also carries where it was called from. The call site supplies
// its class through std::source_location, so `QFLog::Log("Ready")` inside `Shop::Open` reads "[Shop] Ready".
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace knickets {

class QFLog {
public:
    /// False silences release builds (outside the editor and debug builds); lines are still kept.
    static inline bool enableOnRelease = true;

    static void Log(std::string_view message, std::string_view color = {},
                    std::source_location at = std::source_location::current());
    static void LogError(std::string_view message, std::string_view color = {},
                         std::source_location at = std::source_location::current());

    /// "[Class]" of the call site; "[NoClass]" for a free function.
    static std::string CallingClass(std::source_location at = std::source_location::current());
    /// "-   [Class] Method() (file) Ln:line " and a line feed, for the call site.
    static std::string StackTrace(std::source_location at = std::source_location::current());

    /// Every line so far, without colour or trace context beyond the caller.
    static const std::vector<std::string>& Logs();
    static void ClearLogs();

private:
    static void Write(bool error, std::string_view message, std::string_view color, std::source_location at);
};

}  // namespace knickets
