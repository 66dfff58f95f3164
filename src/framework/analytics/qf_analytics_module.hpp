#pragma once
// Where analytics events go after the game's one door: each shipped module hands them to a service.
#include <string>

#include "framework/analytics/event_details.hpp"

namespace knickets {

class QFAnalyticsModule {
public:
    virtual ~QFAnalyticsModule() = default;
    virtual void InitSession() = 0;
    virtual void ReportEvent(const std::string& eventName) = 0;
    virtual void ReportEvent(const std::string& eventName, const EventDetails& eventDetails) = 0;
};

/// The outside analytics SDK: every event, its details as texts. On the desktop the SDK is the local
/// analytics file, channel "sdk".
class SdkAnalyticsModule : public QFAnalyticsModule {
public:
    std::string iosKey;
    std::string androidKey;

    void InitSession() override;
    void ReportEvent(const std::string& eventName) override;
    void ReportEvent(const std::string& eventName, const EventDetails& eventDetails) override;

    bool SessionStarted() const { return started_; }

private:
    bool started_ = false;
};

/// The engine's custom events, for every name that is not one of the standard ones (those reach the
/// engine through the typed operations only, so no event arrives twice).
class EngineAnalyticsModule : public QFAnalyticsModule {
public:
    void InitSession() override {}
    void ReportEvent(const std::string& eventName) override;
    void ReportEvent(const std::string& eventName, const EventDetails& eventDetails) override;
};

}  // namespace knickets
