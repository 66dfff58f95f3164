/*
 * Turns event details into text by walking the pairs in order. The JSON form writes values through
 * EventValueText and quotes them, so numbers and bools arrive as strings: a whole 3 and a true
 * give {"a":"3","b":"True"}.
 */
#include "framework/analytics/analytics_utils.hpp"

#include "engine/device/device_facts.hpp"
#include "framework/util/json_text.hpp"

namespace knickets {

std::string AnalyticsUtils::AppInfoJsonString() {
    const auto& device = engine::DeviceFacts::Get();
    EventDetails info;
    info.Set("app_version", device.appVersion);
    info.Set("install_mode", device.installMode);
    info.Set("installer_name", device.installerName);
    info.Set("sandbox_type", device.sandboxType);
    return DictionaryToJsonString(info);
}

std::string AnalyticsUtils::DictionaryToJsonString(const EventDetails& dictionary) {
    std::string json = "{";
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        // The comma goes before each pair but the first, so an empty dictionary gives {} and no
        // comma trails.
        if (!first) json += ",";
        first = false;
        json += JsonQuoted(key) + ":" + JsonQuoted(EventValueText(value));
    }
    return json + "}";
}

// Keys and values are not escaped here, so the text suits a log and not a parser.
std::string AnalyticsEventDebugUtils::EventParametersToString(const EventDetails& eventDetails) {
    std::string text;
    for (const auto& [key, value] : eventDetails) text += "{" + key + " : " + EventValueText(value) + "}";
    return text;
}

}  // namespace knickets
