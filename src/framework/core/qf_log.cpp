#include "framework/core/qf_log.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/core/build_flags.hpp"

namespace knickets {

namespace {

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

/// "Class::Method" from the engine's short name; a free function has no class.
struct Caller {
    std::string className;
    std::string method;
};

bool IsNamespace(std::string_view segment) {
    return segment == "knickets" || segment == "engine" || segment == "std" || segment == "{anonymous}" ||
           segment == "(anonymous namespace)";
}

/// From the compiler's signature, "void knickets::Shop::Open(int)": the method and, when the enclosing
/// name is not one of our namespaces, its class.
Caller CallerOf(const std::source_location& at) {
    std::string_view fn = at.function_name();
    if (const auto paren = fn.find('('); paren != std::string_view::npos) fn = fn.substr(0, paren);
    if (const auto space = fn.rfind(' '); space != std::string_view::npos) fn = fn.substr(space + 1);
    const auto last = fn.rfind("::");
    if (last == std::string_view::npos) return {"", std::string(fn)};
    const std::string_view method = fn.substr(last + 2);
    std::string_view scope = fn.substr(0, last);
    if (const auto prev = scope.rfind("::"); prev != std::string_view::npos) scope = scope.substr(prev + 2);
    if (IsNamespace(scope)) return {"", std::string(method)};
    // A template's members name it with its parameters ("Singleton<T>"); the class is the plain name.
    if (const auto open = scope.find('<'); open != std::string_view::npos) scope = scope.substr(0, open);
    return {std::string(scope), std::string(method)};
}

std::string FileName(const char* path) {
    const std::string_view p(path);
    const auto slash = p.rfind('/');
    return std::string(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

}  // namespace

std::string QFLog::CallingClass(std::source_location at) {
    const Caller caller = CallerOf(at);
    return "[" + (caller.className.empty() ? std::string("NoClass") : caller.className) + "]";
}

std::string QFLog::StackTrace(std::source_location at) {
    const Caller caller = CallerOf(at);
    return fmt::format("-   [{}] {}() ({}) Ln:{} \n", caller.className.empty() ? "NoClass" : caller.className,
                       caller.method, FileName(at.file_name()), at.line());
}

void QFLog::Log(std::string_view message, std::string_view color, std::source_location at) {
    Write(false, message, color, at);
}

void QFLog::LogError(std::string_view message, std::string_view color, std::source_location at) {
    Write(true, message, color, at);
}

void QFLog::Write(bool error, std::string_view message, std::string_view color, std::source_location at) {
    const bool editor = BuildFlags::Editor();
    std::string text(message);
    // The editor's console understands colour tags; the blanks around them are part of the form.
    if (editor && !color.empty()) text = fmt::format(" <color={}>{}</color> ", color, message);
    std::string line = fmt::format("{} {}", CallingClass(at), text);
    Lines().push_back(line);
    if (!editor) line += "\n" + StackTrace(at);
    if (!(enableOnRelease || editor || BuildFlags::DebugBuild())) return;
    engine::Log::Write(error ? engine::LogLevel::Error : engine::LogLevel::Info, line, at);
}

const std::vector<std::string>& QFLog::Logs() {
    return Lines();
}

void QFLog::ClearLogs() {
    Lines().clear();
}

}  // namespace knickets
