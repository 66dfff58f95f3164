#include "framework/analytics/analytics_utils.hpp"

#include <fmt/format.h>

#include "engine/device/device_facts.hpp"

namespace knickets {

namespace {

std::string JsonEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out;
}

}  // namespace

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
        if (!first) json += ",";
        first = false;
        json += "\"" + JsonEscaped(key) + "\":\"" + JsonEscaped(EventValueText(value)) + "\"";
    }
    return json + "}";
}

std::string AnalyticsEventDebugUtils::EventParametersToString(const EventDetails& eventDetails) {
    std::string text;
    for (const auto& [key, value] : eventDetails) text += "{" + key + " : " + EventValueText(value) + "}";
    return text;
}

}  // namespace knickets
