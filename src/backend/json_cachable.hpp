#pragma once
// One versioned record cached as its JSON text in the preference store, beside the application
// version that wrote it ("{key}_AppVersion").
#include <optional>
#include <string>

#include "backend/shared/json_record.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking {

template <class T>
class JsonCachable {
public:
    explicit JsonCachable(std::string prefsKey) : prefsKey_(std::move(prefsKey)) {}

    const std::optional<T>& Data() const { return data_; }

    /// The cached record; unreadable text leaves what was loaded before.
    const std::optional<T>& TryLoadFromPrefs() {
        const std::string text = engine::Preferences::GetString(prefsKey_);
        T parsed{};
        if (!text.empty() && FromJson(text, parsed)) data_ = std::move(parsed);
        return data_;
    }

    /// Keeps and stores the text when it reads as a record; false, changing nothing, when it does not.
    bool TryCacheToPrefs(const std::string& json) {
        T parsed{};
        if (json == "null" || !FromJson(json, parsed)) return false;
        data_ = std::move(parsed);
        engine::Preferences::SetString(prefsKey_, json);
        engine::Preferences::SetString(AppVersionKey(), engine::DeviceFacts::Get().appVersion);
        engine::Preferences::Flush();
        return true;
    }

    int CachedVersion() const { return data_ ? data_->Version() : -1; }
    std::string CachedAppVersion() const { return engine::Preferences::GetString(AppVersionKey()); }

private:
    std::string AppVersionKey() const { return prefsKey_ + "_AppVersion"; }

    std::string prefsKey_;
    std::optional<T> data_;
};

}  // namespace Quillfen::Networking
