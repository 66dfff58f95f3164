/*
 * Gives typed access to the preference store and stamps each save. Bools, dates and string arrays
 * are turned into ints or text and go through the same basic getters and setters. Init runs the
 * migration callback, if one was set, and has to come after SetLegacyMigration. Save writes the
 * stamps before it flushes, and GetLastCodeVersion reads one of them back to tell whether an old
 * save may still be waiting. Key changes from outside take a separate path, from OnKeysChanged to
 * the listeners, and do not touch stored values.
 */
#include "framework/prefs/qf_player_prefs.hpp"

#include "engine/device/device_facts.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

using engine::DateKind;
using engine::DateTime;
using engine::Preferences;

namespace {

// A static inside a function is built on first use, so the callback can be set during start-up
// whatever the order of other statics. It stays empty, and Init skips it, until one is set.
std::function<void()>& LegacyMigration() {
    static std::function<void()> migrate;
    return migrate;
}

DateTime EpochUtc() {
    return DateTime(1970, 1, 1, 0, 0, 0, DateKind::Utc);
}

}  // namespace

engine::Signal<const std::vector<std::string>&>& QFPlayerPrefs::Listeners() {
    // Never destroyed: stored values that outlive it at exit still unregister themselves from it.
    static auto* listeners = new engine::Signal<const std::vector<std::string>&>();
    return *listeners;
}

void QFPlayerPrefs::Init() {
    if (configured_) return;
    // Set before the migration runs, so a call to Init from inside it returns at once.
    configured_ = true;
    if (LegacyMigration()) LegacyMigration()();
    QFLog::Log("QFPlayerPrefs initialized", "green");
}

void QFPlayerPrefs::SetLegacyMigration(std::function<void()> migrate) {
    LegacyMigration() = std::move(migrate);
}

bool QFPlayerPrefs::HasKey(const std::string& key) {
    return Preferences::Has(key);
}
void QFPlayerPrefs::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}

int QFPlayerPrefs::GetInt(const std::string& key, int defValue) {
    return Preferences::GetInt(key, defValue);
}
void QFPlayerPrefs::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}
float QFPlayerPrefs::GetFloat(const std::string& key, float defValue) {
    return Preferences::GetFloat(key, defValue);
}
void QFPlayerPrefs::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}
std::string QFPlayerPrefs::GetString(const std::string& key, const std::string& defValue) {
    return Preferences::GetString(key, defValue);
}
void QFPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

bool QFPlayerPrefs::GetBool(const std::string& key, bool defValue) {
    return GetInt(key, defValue ? 1 : 0) != 0;
}
void QFPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::vector<std::string> QFPlayerPrefs::GetStringArray(const std::string& key, const std::string& separator) {
    const std::string text = GetString(key, "");
    std::vector<std::string> parts;
    // An empty separator is found at every position without moving start on, so the loop below
    // would not end.
    if (separator.empty()) return {text};
    size_t start = 0;
    // For "a,,b" the cuts at 1 and 2 give "a" and "", start ends at 3, and the push after the loop
    // adds "b".
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

void QFPlayerPrefs::SetStringArray(const std::string& key, const std::vector<std::string>& values,
                                   const std::string& separator) {
    std::string joined;
    // An empty list is stored as "", which GetStringArray reads back as one empty element, so the
    // two cannot be told apart.
    for (size_t i = 0; i < values.size(); ++i) joined += (i ? separator : "") + values[i];
    SetString(key, joined);
}

DateTime QFPlayerPrefs::GetDate(const std::string& key, DateTime defValue) {
    const std::string text = GetString(key, "");
    // The stored text has no zone: it was written as UTC.
    const auto parsed = text.empty() ? std::nullopt : DateTime::Parse(text, DateKind::Utc);
    // The default is converted as well: the UTC epoch from GetLastSavedDate comes out as 19:00 on
    // 31 December 1969 in a zone five hours behind UTC.
    return (parsed ? *parsed : defValue).ToLocal();
}

void QFPlayerPrefs::SetDate(const std::string& key, DateTime value) {
    SetString(key, value.ToUniversal().ToString());
}

DateTime QFPlayerPrefs::GetLastSavedDate() {
    return GetDate(LAST_SAVED_DATE, EpochUtc());
}

std::string QFPlayerPrefs::GetLastSavedVersion() {
    return GetString(LAST_SAVED_GAME_VERSION, "");
}

Version QFPlayerPrefs::GetLastCodeVersion() {
    const std::string text = GetString(LAST_SAVED_QF_CODE_VERSION, "");
    QFLog::Log("Version string: " + text);
    // 0.0 is lower than any version Save stamps, so a store without a stamp counts as never saved
    // and the migration looks for an old file.
    if (text.empty()) return Version{0, 0};
    // Only Save writes it, but a hand-edited store should not stop the game.
    return Version::Parse(text).value_or(Version{0, 0});
}

void QFPlayerPrefs::Save(bool /*saveToCloud*/) {
    // The stamps are set before the flush so that they reach the disk together with the values
    // they describe.
    SetString(LAST_SAVED_GAME_VERSION, engine::DeviceFacts::Get().appVersion);
    SetString(LAST_SAVED_QF_CODE_VERSION, QF_CODE_VERSION.ToString());
    SetDate(LAST_SAVED_DATE, DateTime::UtcNow());
    Preferences::Flush();
    SaveToCloud();
}

void QFPlayerPrefs::ClearPrefs() {
    Preferences::DeleteAll();
    // Stamping again keeps the code version at 1.2.0, so a cleared store is not taken for one that
    // still needs the migration.
    Save(false);
}

int QFPlayerPrefs::AddKeyChangeListener(KeyChangeListener listener) {
    return Listeners().Add(std::move(listener));
}

void QFPlayerPrefs::RemoveKeyChangeListener(int id) {
    Listeners().Remove(id);
}

void QFPlayerPrefs::OnKeysChanged(const std::vector<std::string>* changedKeys) {
    if (!changedKeys) {
        QFLog::LogError("ValueChangedListener, null");
        return;
    }
    QFLog::Log("ValueChangedListener: " + std::to_string(changedKeys->size()) + " changes");
    // Listeners get a copy, so the list holds still even if one of them causes the caller's vector
    // to change.
    const std::vector<std::string> keys(*changedKeys);
    if (Listeners().HasListeners()) Listeners().Raise(keys);
}

// Only logs; no value is changed and no listener is called.
void QFPlayerPrefs::LoadFromCloud() {
    QFLog::Log("LoadFromCloud");
}

}  // namespace knickets
