#pragma once
// Analytics events for the game's own backend. Each is kept in a saved cache, keyed by the MD5 of its
// document, until the backend confirms it, so a failed send or a restart loses nothing.
#include <functional>
#include <optional>
#include <string>

#include "backend/shared/analytics_records.hpp"
#include "backend/shared/json_variant.hpp"

namespace Quillfen::Networking::Analytics {

class QFNetAnalytics {
public:
    using ReportCallback = std::function<void(QFAnalyticsResponseCode)>;
    static constexpr const char* CACHE_KEY = "QFNet_Analytics_Cache";
    static constexpr const char* PlatformString = "Android";

    static void ReportEvent(const std::string& eventName, const JsonVariant::Map& eventDetails,
                            ReportCallback onComplete);
    static void TryReportCached();
    /// Upper-case hex MD5 of the text as ASCII, with "?" for every character beyond it.
    static std::string CalculateMD5Hash(const std::string& text);
    static size_t CachedCount();

    static void Reset();
};

}  // namespace Quillfen::Networking::Analytics

namespace Quillfen::Networking {

struct LocaleData {
    std::string CountryCode;  // ISO 3166, three letters
    std::string CountryName;
};

/// The device's country, from the system's locale settings.
class QFLocale {
public:
    /// Nothing when the system names no country this table knows.
    static const std::optional<LocaleData>& GetLocale();
    static void RefreshLocale();
};

}  // namespace Quillfen::Networking
