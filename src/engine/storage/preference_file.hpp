#pragma once
// The SQLite file behind Preferences, with its last good copy beside it. Private to storage.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;

struct PreferenceChange {
    std::string key;
    std::optional<PreferenceValue> value;  // none: the key was deleted
};

class PreferenceFile {
public:
    static constexpr const char* GOOD_SUFFIX = ".good";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    /// Opens `path`, setting a damaged file aside (never over an earlier one) and restoring the good copy.
    static std::unique_ptr<PreferenceFile> Open(const std::string& path, std::string* error);
    ~PreferenceFile();

    std::map<std::string, PreferenceValue> ReadAll();
    /// One transaction: everything is written, or nothing. Refreshes the good copy when it succeeds.
    bool Write(bool clearFirst, const std::vector<PreferenceChange>& changes, std::string* error);

private:
    PreferenceFile(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}
    void RefreshGoodCopy();

    std::string path_;
    sqlite3* db_;
};

}  // namespace engine
