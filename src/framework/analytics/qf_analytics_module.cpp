/*
 * Hands game events to AnalyticsSink by two routes. The SDK module forwards each event it is given
 * on the SDK channel, with the details turned into text. The engine module first asks
 * StandardEventNames, drops the names found there, and logs and records the rest on the CUSTOM
 * channel. A standard name such as "level_up" therefore passes through the SDK module but stops at
 * the engine one.
 */
#include "framework/analytics/qf_analytics_module.hpp"

#include "engine/core/log.hpp"
#include "framework/analytics/analytics_utils.hpp"
#include "framework/analytics/standard_event_names.hpp"

namespace knickets {

using engine::AnalyticsSink;

void SdkAnalyticsModule::InitSession() {
    // Both keys are required whatever the platform. With either one empty, started_ stays false
    // and no "session_start" is recorded.
    if (iosKey.empty() || androidKey.empty()) {
        engine::Log::Error("The analytics keys are not set on the SDK analytics module");
        return;
    }
    // The phone's SDK is opened with the Android key; the desktop's answers to any key.
    started_ = true;
    AnalyticsSink::Service().Record(AnalyticsSink::SDK, "session_start", {});
}

void SdkAnalyticsModule::ReportEvent(const std::string& eventName) {
    AnalyticsSink::Service().Record(AnalyticsSink::SDK, eventName, {});
}

void SdkAnalyticsModule::ReportEvent(const std::string& eventName, const EventDetails& eventDetails) {
    engine::AnalyticsDetails asText;
    // The details keep the order in which eventDetails yields them.
    for (const auto& [key, value] : eventDetails) asText.emplace_back(key, EventValueText(value));
    AnalyticsSink::Service().Record(AnalyticsSink::SDK, eventName, asText);
}

void EngineAnalyticsModule::ReportEvent(const std::string& eventName) {
    // The filter comes before the log line, so a dropped name leaves no trace in the log either.
    if (StandardEventNames::IsStandardEvent(eventName)) return;
    engine::Log::Info("[Analytics Event]" + eventName);
    AnalyticsSink::Service().Record(AnalyticsSink::CUSTOM, eventName, {});
}

void EngineAnalyticsModule::ReportEvent(const std::string& eventName, const EventDetails& eventDetails) {
    if (StandardEventNames::IsStandardEvent(eventName)) return;
    engine::Log::Info("[Analytics Event]" + eventName + ": " +
                      AnalyticsEventDebugUtils::EventParametersToString(eventDetails));
    AnalyticsSink::Service().Record(AnalyticsSink::CUSTOM, eventName, ToSinkDetails(eventDetails));
}

}  // namespace knickets
