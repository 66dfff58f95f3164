// What the game ships in its "Analytics" folder: the session object and the modules.
#include "engine/scene/object.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/analytics/qf_analytics_session.hpp"

namespace knickets {

namespace {

// The desktop's SDK stand-in writes to the local analytics file and needs no account; these name it.
constexpr const char* DESKTOP_SDK_KEY = "desktop-local-file";

}  // namespace

AnalyticsAssets AnalyticsAssets::Shipped() {
    AnalyticsAssets assets;
    assets.sessions.push_back([](engine::Object& root) { root.Add<QFAnalyticsSession>(); });
    auto sdk = std::make_unique<SdkAnalyticsModule>();
    sdk->iosKey = DESKTOP_SDK_KEY;
    sdk->androidKey = DESKTOP_SDK_KEY;
    assets.modules.push_back(std::move(sdk));
    assets.modules.push_back(std::make_unique<EngineAnalyticsModule>());
    return assets;
}

}  // namespace knickets
