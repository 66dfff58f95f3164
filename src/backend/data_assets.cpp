#include "backend/data_assets.hpp"

#include <map>

namespace Quillfen::Networking {

namespace {

// No backend address ships: the game plays offline unless it is started with one.
constexpr const char* SHIPPED_SETTINGS = R"({
    "server": {"production": "", "staging": "", "localhost": "", "useLocalInEditor": false},
    "assetBundleServer": {"production": "", "staging": "", "localhost": "", "useLocalInEditor": false},
    "sendAttempts": 1,
    "requestTimeoutSeconds": 10,
    "compression": 2,
    "connectionTestFrequency": 30,
    "deferPrefSaves": false,
    "autoLoadUserData": false,
    "maxUploadSizeKb": 1024
})";

// Errors only, everywhere; a developer turns one category up to follow it.
constexpr const char* SHIPPED_LOG_SETTINGS = R"({
    "defaultLogMode": 1,
    "requests": 1
})";

struct Overrides {
    std::map<std::string, std::optional<std::string>> texts;
};
Overrides& OverrideState() {
    static Overrides overrides;
    return overrides;
}

}  // namespace

std::optional<std::string> DataAssets::Text(const std::string& name) {
    if (auto it = OverrideState().texts.find(name); it != OverrideState().texts.end()) return it->second;
    if (name == "QFNet_Settings") return SHIPPED_SETTINGS;
    if (name == "QFNet_LogSettings") return SHIPPED_LOG_SETTINGS;
    return std::nullopt;
}

void DataAssets::Override(const std::string& name, std::optional<std::string> text) {
    OverrideState().texts[name] = std::move(text);
}

void DataAssets::Reset() {
    OverrideState().texts.clear();
}

}  // namespace Quillfen::Networking
