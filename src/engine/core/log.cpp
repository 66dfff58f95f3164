/*
 * Filters log lines and passes them on to standard error and one listener, and keeps the tally of
 * faults. Both paths share one process-wide state, but faults bypass the minimum level and the
 * echo switch, so silencing the log never hides them. The listener runs synchronously, inside the
 * call that logged.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    std::function<void(const LogLine&)> listener;
    int faults = 0;
    std::string lastFault;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

std::string Log::ShortName(std::string_view fn) {
    // "void engine::Foo::Bar(int)" -> "Foo::Bar"; lambdas and templates keep what precedes the '('.
    const size_t paren = fn.find('(');
    if (paren != std::string_view::npos) fn = fn.substr(0, paren);
    const size_t space = fn.rfind(' ');
    if (space != std::string_view::npos) fn = fn.substr(space + 1);
    size_t last = fn.rfind("::");
    // With two or more "::", the last two names stay: "engine::Foo::Bar" gives "Foo::Bar", while
    // "engine::Run" has one and stays whole. Requiring last > 0 keeps last - 1 from wrapping
    // round.
    if (last != std::string_view::npos && last > 0) {
        const size_t prev = fn.rfind("::", last - 1);
        if (prev != std::string_view::npos) fn = fn.substr(prev + 2);
    }
    return std::string(fn);
}

void Log::Write(LogLevel level, std::string_view text, std::source_location at) {
    LogState& s = State();
    if (level < s.minimum) return;
    LogLine line{level, ShortName(at.function_name()), std::string(text)};
    if (s.echo) std::fprintf(stderr, "[%s] %s: %s\n", LevelName(level), line.where.c_str(), line.text.c_str());
    if (s.listener) s.listener(line);
}

void Log::SetMinimum(LogLevel level) {
    State().minimum = level;
}
bool Log::Enabled(LogLevel level) {
    return level >= State().minimum;
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

// An empty function turns listening off; handing the old one back lets a caller restore it
// afterwards.
std::function<void(const LogLine&)> Log::SetListener(std::function<void(const LogLine&)> listener) {
    auto previous = std::move(State().listener);
    State().listener = std::move(listener);
    return previous;
}

void Faults::Report(std::string_view where, std::string_view what) {
    LogState& s = State();
    // Counted and stored before the listener runs, so Count and Last already include this fault
    // there.
    ++s.faults;
    s.lastFault = fmt::format("{}: {}", where, what);
    std::fprintf(stderr, "[fault] %s\n", s.lastFault.c_str());
    if (s.listener) s.listener({LogLevel::Error, std::string(where), "fault: " + std::string(what)});
}

int Faults::Count() {
    return State().faults;
}
const std::string& Faults::Last() {
    return State().lastFault;
}

}  // namespace engine
