/*
 * Loads the session and modules once and passes events on to them. ReportEvent reaches the
 * modules, Standard reaches the engine's sink, and Typed does both with the same merged details.
 * Init must run first: until then the module list is empty and events sent to it go nowhere.
 */
#include "framework/analytics/qf_analytics.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/analytics/qf_analytics_session.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

void QFAnalytics::Init() {
    // Checked here as well as in the overload, so a repeated call does not build the shipped
    // modules just to drop them.
    if (sessionManager_) return;
    Init(AnalyticsAssets::Shipped());
}

void QFAnalytics::Init(AnalyticsAssets assets) {
    if (sessionManager_) return;
    QFPlayerPrefs::Init();
    // A torn-down engine (between tests) loses the session; its modules go with it.
    analyticsModules_.clear();
    // A missing session is logged but does not stop the loading. The modules below still receive
    // events, and AnalyticsSession returns null.
    if (assets.sessions.empty()) {
        engine::Log::Error("No session manager available");
    } else {
        engine::Object& host = engine::Instantiate(assets.sessions.front(), nullptr, "QFAnalyticsSession");
        sessionManager_ = host.GetInChildren<QFAnalyticsSession>(true);
        engine::SceneManager::KeepAcrossLoads(host);
    }
    for (auto& module : assets.modules) {
        analyticsModules_.push_back(std::move(module));
        // The module is reached through the list, because the loop variable is null after the
        // move.
        analyticsModules_.back()->InitSession();
    }
    QFLog::Log(fmt::format("QFAnalytics loaded. {} modules loaded", analyticsModules_.size()), "green");
}

QFAnalyticsSession* QFAnalytics::AnalyticsSession() {
    return sessionManager_.Get();
}

void QFAnalytics::ReportEvent(const std::string& eventKey) {
    for (auto& module : analyticsModules_) module->ReportEvent(eventKey);
    if (debugMode_) QFLog::Log("Event: " + eventKey);
}

void QFAnalytics::ReportEvent(const std::string& eventKey, const EventDetails* eventDetails) {
    if (!eventDetails) return ReportEvent(eventKey);
    for (auto& module : analyticsModules_) module->ReportEvent(eventKey, *eventDetails);
    if (debugMode_) {
        std::string lines;
        for (const auto& [key, value] : *eventDetails) lines += fmt::format("[{}] {}\n", key, EventValueText(value));
        QFLog::Log("Event: " + eventKey + "\n" + lines);
    }
}

void QFAnalytics::Typed(const std::string& name, EventDetails details, Extra extra, const std::string& standard) {
    // Entries already in the details win over extras with the same key. With level_name "A" fixed,
    // extras of level_name "B" and lives 2 give level_name "A" and lives 2.
    if (extra) details.MergeWithoutOverwrite(*extra);
    ReportEvent(name, details);
    Standard(standard, details);
}

void QFAnalytics::Standard(const std::string& kind, const EventDetails& details) {
    engine::AnalyticsSink::Service().Record(engine::AnalyticsSink::STANDARD, kind, ToSinkDetails(details));
}

const char* QFAnalytics::Name(StoreType type) {
    return type == StoreType::Soft ? "Soft" : "Premium";
}

const char* QFAnalytics::Name(CurrencyType type) {
    return type == CurrencyType::Soft ? "Soft" : "Premium";
}

const char* QFAnalytics::Name(AcquisitionSource source) {
    // The order must match AcquisitionSource, whose value is the index: RewardedAd is 5 and picks
    // NAMES[5]. A new source needs its name at the same position, or the lookup gives a wrong name
    // or runs past the end.
    static constexpr const char* NAMES[] = {"None", "Store",      "Earned",      "Promotion",
                                            "Gift", "RewardedAd", "TimedReward", "SocialReward"};
    return NAMES[static_cast<int>(source)];
}

}  // namespace knickets
