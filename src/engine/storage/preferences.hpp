#pragma once
// The game's saved values: an int, a float or a text per key, kept in memory. Flush writes what
// changed since the last flush in one SQLite transaction (nothing at all when nothing changed); the
// app flushes once more on a clean exit. A flush that fails keeps every change for the next one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PreferenceKind { Int, Float, Text };

class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.db";

    /// Loads the store in `folder`. A damaged file is kept aside and the last good copy restored.
    /// False (and a reason) only when the file cannot be opened at all; the store then stays in memory.
    static bool Open(const std::string& folder, std::string* error = nullptr);
    /// Forgets the file and every value, unflushed ones included. Flush first to keep them.
    static void Close();
    static bool IsOpen();

    static bool Has(const std::string& key);
    /// What kind of value the key holds; none when it is absent.
    static std::optional<PreferenceKind> KindOf(const std::string& key);
    /// Every key, sorted.
    static std::vector<std::string> Keys();
    static void Delete(const std::string& key);
    static void DeleteAll();

    // Reading a key stored as another kind gives the default.
    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    /// True when everything is on disk. A failure is logged once until a flush succeeds again.
    static bool Flush();
    /// Changes not yet on disk.
    static bool HasUnsavedChanges();
    /// Whether the last flush that had something to write failed, and why.
    static bool LastFlushFailed();
    static const std::string& LastError();
};

}  // namespace engine
