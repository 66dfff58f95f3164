// What the game ships in its "Analytics" folder: the session object, and one file per module with its
// settings, loaded in the order of their names.
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "framework/analytics/qf_analytics.hpp"
#include "framework/analytics/qf_analytics_session.hpp"

namespace knickets {

namespace {

constexpr const char* FOLDER = "Analytics";

// Picks the class by the exact text of "module". Keys absent from the asset fall back to the
// default given here; they are not checked until InitSession.
std::unique_ptr<QFAnalyticsModule> ModuleFrom(const nlohmann::json& asset) {
    const std::string kind = asset.value("module", "");
    if (kind == "EngineAnalyticsModule") return std::make_unique<EngineAnalyticsModule>();
    if (kind == "SdkAnalyticsModule") {
        auto sdk = std::make_unique<SdkAnalyticsModule>();
        sdk->iosKey = asset.value("iosKey", "");
        sdk->androidKey = asset.value("androidKey", "");
        return sdk;
    }
    // An unknown or absent kind ends here, and Shipped logs the file and goes on to the next.
    return nullptr;
}

}  // namespace

AnalyticsAssets AnalyticsAssets::Shipped() {
    AnalyticsAssets assets;
    // Only a recipe is stored: the component is added when someone later calls it with a root
    // object.
    assets.sessions.push_back([](engine::Object& root) { root.Add<QFAnalyticsSession>(); });
    for (const std::string& name : engine::Assets::List(FOLDER, ".json")) {
        const std::string path = std::string(FOLDER) + "/" + name;
        const auto text = engine::Assets::Text(path);
        // The last argument turns parse exceptions off, so bad JSON comes back as a discarded
        // value. That value is not an object, and neither is an array or a bare number, so all of
        // these, along with a file whose text could not be had, reach the one error below without
        // stopping the loop.
        const auto asset = nlohmann::json::parse(text.value_or(""), nullptr, false);
        auto module = asset.is_object() ? ModuleFrom(asset) : nullptr;
        if (module)
            assets.modules.push_back(std::move(module));
        else
            engine::Log::Error("Not an analytics module: " + path);
    }
    return assets;
}

}  // namespace knickets
