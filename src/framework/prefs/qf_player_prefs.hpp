#pragma once
// The one door to the preference store: typed values over its ints, floats and texts, save stamps
// (app version, save-format version, time), and listeners for keys changed from outside.
//   bool      int 1 or 0; any non-zero int reads as true
//   dates     UTC text in the store's fixed form, read back as local time
//   arrays    elements joined by the separator, nothing escaped, empty parts kept
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/signal.hpp"
#include "framework/prefs/version.hpp"

namespace knickets {

class QFPlayerPrefs {
public:
    static constexpr const char* LAST_SAVED_GAME_VERSION = "QF_LastSavedVersion";
    static constexpr const char* LAST_SAVED_QF_CODE_VERSION = "QF_ShardCodeVersion";
    static constexpr const char* LAST_SAVED_DATE = "QF_LastSaveDate";
    /// The version of the save format this code writes.
    static constexpr Version QF_CODE_VERSION{1, 2, 0};

    using KeyChangeListener = std::function<void(const std::vector<std::string>&)>;

    /// Once per run, before the first read: checks for an old save to bring over. Later calls do nothing.
    static void Init();
    static bool Configured() { return configured_; }
    /// What Init runs to bring an old save over; set by the migration before Init.
    static void SetLegacyMigration(std::function<void()> migrate);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static int GetInt(const std::string& key, int defValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool GetBool(const std::string& key, bool defValue = false);
    static void SetBool(const std::string& key, bool value);
    /// An absent key or an empty value gives one empty element.
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& separator = ",");
    static void SetStringArray(const std::string& key, const std::vector<std::string>& values,
                               const std::string& separator = ",");
    /// Local time; a missing or unreadable value gives the default, shifted to local time unless it is local.
    static engine::DateTime GetDate(const std::string& key, engine::DateTime defValue);
    static void SetDate(const std::string& key, engine::DateTime value);

    static engine::DateTime GetLastSavedDate();
    static std::string GetLastSavedVersion();
    /// 0.0 before the first save.
    static Version GetLastCodeVersion();

    /// Stamps the save and writes the store to disk. The flag is kept for callers; there is no cloud.
    static void Save(bool saveToCloud = true);
    /// Forgets every value, then saves, so only the stamps remain.
    static void ClearPrefs();

    static int AddKeyChangeListener(KeyChangeListener listener);
    static void RemoveKeyChangeListener(int id);
    /// For an outside source of changes: tells every listener which keys changed. Null is refused.
    static void OnKeysChanged(const std::vector<std::string>* changedKeys);
    static void LoadFromCloud();
    static void SaveToCloud() {}

private:
    static engine::Signal<const std::vector<std::string>&>& Listeners();
    static inline bool configured_ = false;
};

}  // namespace knickets
