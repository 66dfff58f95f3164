/*
 * Loads the backend settings on first use and picks the server address that fits the build. One
 * shared slot owns the loaded object, and Instance hands out a plain pointer to it that is valid
 * until Reload. Callers must check that pointer for null.
 */
#include "backend/net_settings.hpp"

#include <memory>

#include "backend/data_assets.hpp"
#include "backend/net_log.hpp"
#include "backend/shared/json_record.hpp"
#include "engine/device/device_facts.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* NET_SETTINGS_ASSET = "QFNet_Settings";

std::unique_ptr<QFNetSettings>& LoadedNetSettings() {
    static std::unique_ptr<QFNetSettings> settings;
    return settings;
}

bool IsEditor() {
    return engine::DeviceFacts::Get().isEditor;
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
}  // namespace

const std::string& ServerDefinition::Address() const {
    // The order matters: an editor that does not use localhost gets staging, even in a release
    // build.
    if (IsEditor() && useLocalInEditor) return localhost;
    if (IsEditor() || IsDebugBuild()) return staging;
    return production;
}

QFNetSettings* QFNetSettings::Instance() {
    auto& settings = LoadedNetSettings();
    if (settings) return settings.get();
    // Read into a separate object, so that a failed read leaves the slot empty and the next call
    // tries again.
    auto read = std::make_unique<QFNetSettings>();
    const auto text = DataAssets::Text(NET_SETTINGS_ASSET);
    if (!text || !FromJson(*text, *read)) {
        QFNetLog::Error("[QFNetSettings] Failed to load settings asset from resources.");
        return nullptr;
    }
    settings = std::move(read);
    return settings.get();
}

void QFNetSettings::Reload() {
    LoadedNetSettings().reset();
}

void QFNetSettings::UseAddress(const std::string& url) {
    QFNetSettings* settings = Instance();
    if (!settings) return;
    // With all three alike, Address gives the same result whichever branch it takes. The change is
    // in memory only, and Reload drops it.
    settings->server.production = settings->server.staging = settings->server.localhost = url;
}

bool QFNetSettings::ShouldTargetStaging() {
    return IsEditor() || IsDebugBuild();
}

std::optional<std::string> QFNetSettings::Platform() {
    return engine::DeviceFacts::Get().platform;
}

}  // namespace Quillfen::Networking
