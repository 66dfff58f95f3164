/*
 * Filters and formats the backend client's log lines. A caller passes the mode of its service
 * category, taken from settings that load on first use and stay in one shared slot until Reload.
 * The mode decides whether a line goes out; one that passes gets its colour and its caller's name,
 * then goes to the engine's log.
 */
#include "backend/net_log.hpp"

#include <optional>

#include <fmt/format.h>

#include "backend/data_assets.hpp"
#include "backend/shared/json_record.hpp"
#include "engine/core/log.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* LOG_SETTINGS_ASSET = "QFNet_LogSettings";
constexpr const char* INFO_COLOUR = "darkblue";
constexpr const char* WARNING_COLOUR = "orange";
constexpr const char* ERROR_COLOUR = "maroon";

std::optional<QFNetLogSettings>& LoadedLogSettings() {
    static std::optional<QFNetLogSettings> settings;
    return settings;
}

/// "Class.Method" of a function signature; the namespaces before the class are dropped.
std::string CallerName(const std::source_location& at) {
    // "Bar::Foo" becomes "Bar.Foo", split at the last "::"; a name without a class, "Foo", becomes
    // "[].Foo".
    std::string name = engine::Log::ShortName(at.function_name());
    if (name.empty()) return "[].[]";
    const size_t sep = name.rfind("::");
    if (sep == std::string::npos) return "[]." + name;
    return name.substr(0, sep) + "." + name.substr(sep + 2);
}
}  // namespace

const QFNetLogSettings& QFNetLogSettings::Instance() {
    auto& settings = LoadedLogSettings();
    if (settings) return *settings;
    // The slot is filled before the read, so a failed load is remembered too: one error line, then
    // defaults until Reload.
    settings.emplace();
    const auto text = DataAssets::Text(LOG_SETTINGS_ASSET);
    if (!text || !FromJson(*text, *settings)) {
        *settings = QFNetLogSettings{};
        // This goes straight to the engine's log, because QFNetLog::Error would apply the default
        // mode, which is now Silent, and drop the line.
        engine::Log::Error(
            "[QFNetLogSettings] Failed to load settings asset from resources, creating default settings instance.");
    }
    return *settings;
}

void QFNetLogSettings::Reload() {
    // Destroys the object that Instance returned, so no reference to it may be kept across this
    // call.
    LoadedLogSettings().reset();
}

std::string QFNetLog::AddSuffix(std::string_view message, std::string_view colour, Where at) {
    return fmt::format("<color={}>QFNet.{}: {}</color>", colour, CallerName(at), message);
}

void QFNetLog::Info(std::string_view message, LoggingMode mode, Where at) {
    if (mode != LoggingMode::Verbose) return;
    engine::Log::Info(AddSuffix(message, INFO_COLOUR, at), at);
}

void QFNetLog::Warning(std::string_view message, LoggingMode mode, Where at) {
    if (mode != LoggingMode::Verbose) return;
    engine::Log::Warning(AddSuffix(message, WARNING_COLOUR, at), at);
}

void QFNetLog::Error(std::string_view message, LoggingMode mode, Where at) {
    if (mode == LoggingMode::Silent) return;
    engine::Log::Error(AddSuffix(message, ERROR_COLOUR, at), at);
}

void QFNetLog::Error(std::string_view message) {
    Error(message, QFNetLogSettings::Instance().DefaultLogMode());
}

}  // namespace Quillfen::Networking
