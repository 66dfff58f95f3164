#pragma once
// A flat map of texts that the backend serves. Each reply is cached; the map read during a run is
// the one cached when the run first asked, so a new configuration applies from the next launch.
#include <charconv>
#include <functional>
#include <string>
#include <type_traits>

#include "backend/shared/envelope.hpp"
#include "engine/core/ordered_map.hpp"

namespace Quillfen::Networking {

struct QFRequestConfig : RequestRecord<QFRequestConfig> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFRequestConfig, QFNetShared";
    int32_t clientVersion = -1;  // the cached version, or -1 for "send everything"

    template <class V>
    void Visit(V& v) {
        v("clientVersion", clientVersion);
    }
};

struct QFConfigResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFConfigResponse, QFNetShared";
    int32_t version = 0;
    std::string config;  // JSON text of an object of texts

    int Version() const { return version; }
    template <class V>
    void Visit(V& v) {
        v("version", version);
        v("config", config);
    }
};

struct ConfigErrors {
    static constexpr const char* NOT_FOUND = "Failed to load config from database.";
};

class QFConfig {
public:
    struct ConfigData {
        engine::OrderedMap<std::string, std::string> data;

        /// The default when the key is absent or its text is not a T.
        template <class T>
        T TryGetValue(const std::string& key, T defaultValue) const {
            const std::string* text = data.Find(key);
            if (!text) return defaultValue;
            if constexpr (std::is_same_v<T, std::string>) {
                return *text;
            } else {
                T value{};
                auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
                return ec == std::errc() && ptr == text->data() + text->size() ? value : defaultValue;
            }
        }
    };
    using ConfigResponseDelegate = std::function<void(const ConfigData&)>;

    /// This run's map, fixed at first use.
    static const ConfigData& Config();
    /// Asks for a newer map; onComplete gets this run's map once the reply or the failure is in.
    static void GetConfig(ConfigResponseDelegate onComplete);
    static void RefreshConfigData();

    /// Forgets the run's map and cache, as at a new launch (tests).
    static void Reset();
};

}  // namespace Quillfen::Networking
