#pragma once
// The backend client's own log: one mode per service category, and each line names the class and
// method that wrote it. A suppressed line costs one comparison.
#include <memory>
#include <source_location>
#include <string_view>

namespace Quillfen::Networking {

enum class LoggingMode { Silent = 0, ErrorsOnly = 1, Verbose = 2 };

struct LogSetting {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.LogSetting, Quillfen.Networking";
    bool overrideDefault = false;
    LoggingMode logMode = LoggingMode::Silent;

    template <class V>
    void Visit(V& v) {
        v("overrideDefault", overrideDefault);
        v("logMode", logMode);
    }
};

class QFNetLogSettings {
public:
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFNetLogSettings, Quillfen.Networking";

    LoggingMode defaultLogMode = LoggingMode::Silent;
    LoggingMode requests = LoggingMode::Silent;
    LogSetting userID, config, userData, contentCodes, assetBundles, gifts, abTesting, userFiles, leaderboards, events,
        teams;

    /// Loaded from "QFNet_LogSettings" on first use; without it, everything is silent.
    static const QFNetLogSettings& Instance();
    /// Forgets the loaded settings, so the next use reads them again.
    static void Reload();

    LoggingMode DefaultLogMode() const { return defaultLogMode; }
    LoggingMode Requests() const { return requests; }
    LoggingMode UserID() const { return Effective(userID); }
    LoggingMode Config() const { return Effective(config); }
    LoggingMode UserData() const { return Effective(userData); }
    LoggingMode ContentCodes() const { return Effective(contentCodes); }
    LoggingMode AssetBundles() const { return Effective(assetBundles); }
    LoggingMode Gifts() const { return Effective(gifts); }
    LoggingMode ABTesting() const { return Effective(abTesting); }
    LoggingMode UserFiles() const { return Effective(userFiles); }
    LoggingMode Leaderboards() const { return Effective(leaderboards); }
    LoggingMode Events() const { return Effective(events); }
    LoggingMode Teams() const { return Effective(teams); }

    template <class V>
    void Visit(V& v) {
        v("defaultLogMode", defaultLogMode);
        v("requests", requests);
        v("userID", userID);
        v("config", config);
        v("userData", userData);
        v("contentCodes", contentCodes);
        v("assetBundles", assetBundles);
        v("gifts", gifts);
        v("abTesting", abTesting);
        v("userFiles", userFiles);
        v("leaderboards", leaderboards);
        v("events", events);
        v("teams", teams);
    }

private:
    LoggingMode Effective(const LogSetting& s) const { return s.overrideDefault ? s.logMode : defaultLogMode; }
};

class QFNetLog {
public:
    using Where = std::source_location;

    static void Info(std::string_view message, LoggingMode mode, Where at = Where::current());
    static void Warning(std::string_view message, LoggingMode mode, Where at = Where::current());
    static void Error(std::string_view message, LoggingMode mode, Where at = Where::current());
    /// With the default mode; the line names this operation itself.
    static void Error(std::string_view message);

    /// "<color=maroon>QFNet.Bar.Foo: text</color>" for a call from Bar::Foo.
    static std::string AddSuffix(std::string_view message, std::string_view colour, Where at);
};

}  // namespace Quillfen::Networking
