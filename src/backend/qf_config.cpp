/*
 * Serves the configuration cached by an earlier reply and asks the backend for a newer one. The
 * first use creates the shared state, loads the cache and reads its map. GetConfig then sends the
 * cached version, and the callback stores a newer reply without touching the map in use.
 */
#include "backend/qf_config.hpp"

#include <memory>
#include <optional>

#include "backend/json_cachable.hpp"
#include "backend/net_log.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_net.hpp"
#include "engine/device/device_facts.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* CACHE_KEY = "QFNet_Config_Data";
constexpr const char* CONFIG_ENDPOINT = "/config";
constexpr const char* TRUST_WINDOW_KEY = "trustworthyWindowMs";

struct ConfigState {
    JsonCachable<QFConfigResponse> cache{CACHE_KEY};
    std::optional<QFConfig::ConfigData> config;
    QFConfig::ConfigResponseDelegate pending;
};
std::unique_ptr<ConfigState>& ConfigSlot() {
    static std::unique_ptr<ConfigState> state;
    return state;
}
ConfigState& Configuration() {
    auto& state = ConfigSlot();
    if (!state) {
        // The slot must be filled before RefreshConfigData runs, since that method uses it
        // directly without creating it.
        state = std::make_unique<ConfigState>();
        state->cache.TryLoadFromPrefs();
        QFConfig::RefreshConfigData();
    }
    return *state;
}

LoggingMode ConfigMode() {
    return QFNetLogSettings::Instance().Config();
}

void ConfigRequestCallback(const QFNet::Response& response) {
    ConfigState& s = Configuration();
    if (!response.IsError()) {
        QFNetLog::Info("Recieved config response, attempting save if newer data.", ConfigMode());
        const std::string payload = response.json.value_or("");
        // A reply that is just the cached version number, such as "7" for version 7, means nothing
        // is newer, so the cache is left alone.
        if (payload != std::to_string(s.cache.CachedVersion())) s.cache.TryCacheToPrefs(payload);
    } else {
        QFNetLog::Error("Error getting config: " + *response.error, ConfigMode());
    }
    // Read from this run's map, not from the reply just cached. Without the key the window becomes
    // -1, which even a time equal to the last sync fails.
    QFNetTime::SetTrustworthyWindow(int64_t(QFConfig::Config().TryGetValue<int32_t>(TRUST_WINDOW_KEY, -1)));
    if (s.pending) {
        // Moved out and cleared before the call, so the callback may call GetConfig again without
        // its new callback being erased.
        const auto done = std::move(s.pending);
        s.pending = nullptr;
        done(QFConfig::Config());
    }
}
}  // namespace

const QFConfig::ConfigData& QFConfig::Config() {
    return *Configuration().config;
}

void QFConfig::RefreshConfigData() {
    ConfigState& s = *ConfigSlot();
    const auto& cached = s.cache.Data();
    if (cached && !cached->config.empty()) {
        ConfigData read;
        // A cached map that does not read leaves the empty one: one bad reply must not spoil every launch.
        if (FromJson(cached->config, read.data)) s.config = std::move(read);
    }
    // Ensures that Config always has a map to return, if only an empty one.
    if (!s.config) s.config = ConfigData{};
}

void QFConfig::GetConfig(ConfigResponseDelegate onComplete) {
    ConfigState& s = Configuration();
    s.pending = std::move(onComplete);
    QFRequestConfig request;
    // A cache written by another app version is not offered as current, so an app update fetches
    // the whole map again.
    request.clientVersion =
        s.cache.CachedAppVersion() == engine::DeviceFacts::Get().appVersion ? s.cache.CachedVersion() : -1;
    QFNet::SendPostRequest(CONFIG_ENDPOINT, {}, request, ConfigRequestCallback);
}

void QFConfig::Reset() {
    ConfigSlot().reset();
}

}  // namespace Quillfen::Networking
