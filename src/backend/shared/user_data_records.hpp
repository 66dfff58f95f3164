/*
 * Holds a user's data as typed maps, with the requests that load or change it and the response
 * that brings it back. The setters of the collection drop a key from every map before storing it,
 * which is what keeps it under a single kind. Change requests carry such a collection beside a
 * list of keys to delete, and the response carries one with a version number. Each record names
 * its JSON fields in Visit, so the strings there are part of the format and not free to rename.
 */
#pragma once
// Values shared with the server: three maps by kind. A key lives in one map only.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/shared/envelope.hpp"
#include "backend/shared/json_record.hpp"

namespace Quillfen::Networking::UserData {

// Tags a value that travels as text: the team values code turns an int or float into a string and
// passes the kind beside it.
enum class ValueTypes { Int = 0, Float = 1, String = 2 };

// Lookups treat a map that is none like an empty one, and setters create it on demand, so callers
// need not prepare the maps.
struct QFUserDataCollection {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserData.QFUserDataCollection, QFNetShared";
    std::optional<engine::OrderedMap<std::string, int32_t>> integers = engine::OrderedMap<std::string, int32_t>{};
    std::optional<engine::OrderedMap<std::string, float>> floats = engine::OrderedMap<std::string, float>{};
    std::optional<engine::OrderedMap<std::string, std::string>> strings =
        engine::OrderedMap<std::string, std::string>{};

    /// Entries of the three maps together; written with the maps, never read back.
    int32_t TotalPrefs() const {
        // Adds the sizes without comparing keys: two integers and one string give 3, and a key
        // that Merge left under two kinds counts twice.
        return int32_t((integers ? integers->Size() : 0) + (floats ? floats->Size() : 0) +
                       (strings ? strings->Size() : 0));
    }
    bool HasKey(const std::string& key) const {
        return (integers && integers->Contains(key)) || (floats && floats->Contains(key)) ||
               (strings && strings->Contains(key));
    }
    /// The integer, else a text entry that reads as one, else the fallback.
    int32_t GetInt(const std::string& key, int32_t fallback) const;
    // Afterwards all the maps exist and are empty, even one that was none before.
    void Clear() {
        integers.emplace();
        floats.emplace();
        strings.emplace();
    }
    /// The values as a property list, texts first, then floats, then integers.
    std::string ConvertToPlist() const;
    // Looks at the float map alone: a key held as an integer or as text gives the fallback, with
    // no conversion of the kind GetInt does.
    float GetFloat(const std::string& key, float fallback) const {
        const float* v = floats ? floats->Find(key) : nullptr;
        return v ? *v : fallback;
    }
    // Returns a copy, so the result stays valid when the map changes later. Numbers are not turned
    // into text.
    std::string GetString(const std::string& key, const std::string& fallback) const {
        const std::string* v = strings ? strings->Find(key) : nullptr;
        return v ? *v : fallback;
    }
    // Forget must come first: after SetString("coins", "5"), SetInt("coins", 5) leaves just the
    // integer entry.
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
        // The parameter is this call's own copy, so it can be moved into the map.
        strings->Set(key, std::move(value));
    }

    template <class V>
    void Visit(V& v) {
        v("integers", integers);
        v("floats", floats);
        v("strings", strings);
        // The total is worked out from the maps, so other visitors skip it; a value read into this
        // local would be lost.
        if constexpr (std::is_same_v<V, JsonWriter>) {
            int32_t total = TotalPrefs();
            v("TotalPrefs", total);
        }
    }

private:
    // Erases the key under every kind; a key that is not there is no error.
    void Forget(const std::string& key) {
        if (integers) integers->Erase(key);
        if (floats) floats->Erase(key);
        if (strings) strings->Erase(key);
    }
};

}  // namespace Quillfen::Networking::UserData

namespace Quillfen::Networking::UserData {

struct UserDataErrors {
    static constexpr const char* FAILED_TO_LOAD_ERROR = "Failed to load user data.";
    static constexpr const char* MIGRATION_IN_PROGRESS = "Data migration in progress, please try again later.";
};

// Changes waiting to be sent. It starts with an empty collection and list rather than none, and
// Merge restores them if they have become none.
struct QFRequestUserDataChanges : RequestRecord<QFRequestUserDataChanges> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserData.QFRequestUserDataChanges, QFNetShared";
    std::optional<QFUserDataCollection> changes = QFUserDataCollection{};
    std::optional<std::vector<std::string>> deleteKeys = std::vector<std::string>{};
    bool fullReplace = false;
    int32_t clientVersion = 0;

    void ClearAll();
    /// Folds a later change set into this one: its values and deletions win.
    void Merge(const QFRequestUserDataChanges& other);
    template <class V>
    void Visit(V& v) {
        v("changes", changes);
        v("deleteKeys", deleteKeys);
        v("fullReplace", fullReplace);
        v("clientVersion", clientVersion);
    }
};

struct QFRequestUserDataLoad : RequestRecord<QFRequestUserDataLoad> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserData.QFRequestUserDataLoad, QFNetShared";
    int32_t clientVersion = 0;
    std::optional<std::vector<std::string>> specificKeys;  // always none: every key
    template <class V>
    void Visit(V& v) {
        v("clientVersion", clientVersion);
        v("specificKeys", specificKeys);
    }
};

struct QFUserDataResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserData.QFUserDataResponse, QFNetShared";
    // Starts as none, so an answer without data can be told from one with an empty collection.
    std::optional<QFUserDataCollection> serverData;
    int32_t serverVersion = 0;
    template <class V>
    void Visit(V& v) {
        v("serverData", serverData);
        v("serverVersion", serverVersion);
    }
};

}  // namespace Quillfen::Networking::UserData
