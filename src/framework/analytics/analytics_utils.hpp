#pragma once
// Texts that analytics events carry: the app's facts as one JSON line, details as JSON or for the log.
#include <string>

#include "framework/analytics/event_details.hpp"

namespace knickets {

class AnalyticsUtils {
public:
    /// {"app_version":…,"install_mode":…,"installer_name":…,"sandbox_type":…}, from the device.
    static std::string AppInfoJsonString();
    /// Every pair as "key":"value" in order. Quotes, backslashes and control characters are escaped, so
    /// an outside text (the installer's name) cannot break the object.
    static std::string DictionaryToJsonString(const EventDetails& dictionary);
};

class AnalyticsEventDebugUtils {
public:
    /// "{key : value}" for each pair, run together.
    static std::string EventParametersToString(const EventDetails& eventDetails);
};

}  // namespace knickets
