#pragma once
// Values shared with the server: three maps by kind. A key lives in one map only.
#include <optional>
#include <string>
#include <type_traits>

#include "backend/shared/json_record.hpp"

namespace Quillfen::Networking::UserData {

enum class ValueTypes { Int = 0, Float = 1, String = 2 };

struct QFUserDataCollection {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserData.QFUserDataCollection, QFNetShared";
    std::optional<engine::OrderedMap<std::string, int32_t>> integers;
    std::optional<engine::OrderedMap<std::string, float>> floats;
    std::optional<engine::OrderedMap<std::string, std::string>> strings;

    /// Entries of the three maps together; written with the maps, never read back.
    int32_t TotalPrefs() const {
        return int32_t((integers ? integers->Size() : 0) + (floats ? floats->Size() : 0) +
                       (strings ? strings->Size() : 0));
    }
    int32_t GetInt(const std::string& key, int32_t fallback) const {
        const int32_t* v = integers ? integers->Find(key) : nullptr;
        return v ? *v : fallback;
    }
    float GetFloat(const std::string& key, float fallback) const {
        const float* v = floats ? floats->Find(key) : nullptr;
        return v ? *v : fallback;
    }
    std::string GetString(const std::string& key, const std::string& fallback) const {
        const std::string* v = strings ? strings->Find(key) : nullptr;
        return v ? *v : fallback;
    }
    void SetInt(const std::string& key, int32_t value) {
        Forget(key);
        if (!integers) integers.emplace();
        integers->Set(key, value);
    }
    void SetFloat(const std::string& key, float value) {
        Forget(key);
        if (!floats) floats.emplace();
        floats->Set(key, value);
    }
    void SetString(const std::string& key, std::string value) {
        Forget(key);
        if (!strings) strings.emplace();
        strings->Set(key, std::move(value));
    }

    template <class V>
    void Visit(V& v) {
        v("integers", integers);
        v("floats", floats);
        v("strings", strings);
        if constexpr (std::is_same_v<V, JsonWriter>) {
            int32_t total = TotalPrefs();
            v("TotalPrefs", total);
        }
    }

private:
    void Forget(const std::string& key) {
        if (integers) integers->Erase(key);
        if (floats) floats->Erase(key);
        if (strings) strings->Erase(key);
    }
};

}  // namespace Quillfen::Networking::UserData
