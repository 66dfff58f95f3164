/*
 * Holds the preferences in one map in memory and marks which keys changed, so that Flush writes
 * only those. Open fills the map from the file, the getters and setters touch memory alone, and
 * Flush turns the marks into a batch for PreferenceFile::Write. After a failed write the marks
 * stay for the next attempt. Open begins with Close, so values set before it are dropped; call it
 * before the first set.
 */
#include "engine/storage/preferences.hpp"

#include <set>

#include "engine/core/log.hpp"
#include "engine/storage/preference_file.hpp"

namespace engine {

namespace {

struct PrefState {
    std::map<std::string, PreferenceValue> values;
    std::set<std::string> changed;  // keys set or deleted since the last good flush
    bool cleared = false;           // everything went since the last good flush
    std::unique_ptr<PreferenceFile> file;
    // Stays set from a failed flush until one succeeds or Close runs, and keeps the error from
    // being logged again.
    bool failed = false;
    std::string error;
};

PrefState& Prefs() {
    static PrefState store;
    return store;
}

template <class T>
T ReadAs(const std::string& key, T fallback) {
    const auto& values = Prefs().values;
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

void WriteValue(const std::string& key, PreferenceValue value) {
    auto& s = Prefs();
    s.values[key] = std::move(value);
    // Marked even when the new value equals the old, so the next flush writes it anyway.
    s.changed.insert(key);
}

}  // namespace

bool Preferences::Open(const std::string& folder, std::string* error) {
    Close();
    auto& s = Prefs();
    s.file = PreferenceFile::Open(folder + "/" + FILE_NAME, error);
    if (!s.file) return false;
    s.values = s.file->ReadAll();
    return true;
}

void Preferences::Close() {
    // Replacing the whole state also destroys the PreferenceFile, which closes the database.
    Prefs() = PrefState{};
}

bool Preferences::IsOpen() {
    return Prefs().file != nullptr;
}
bool Preferences::Has(const std::string& key) {
    return Prefs().values.contains(key);
}

std::optional<PreferenceKind> Preferences::KindOf(const std::string& key) {
    const auto& values = Prefs().values;
    const auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (std::holds_alternative<int32_t>(it->second)) return PreferenceKind::Int;
    if (std::holds_alternative<float>(it->second)) return PreferenceKind::Float;
    return PreferenceKind::Text;
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Prefs().values) keys.push_back(key);
    return keys;
}

void Preferences::Delete(const std::string& key) {
    auto& s = Prefs();
    // A key that was absent leaves no mark, so deleting it causes no write.
    if (s.values.erase(key)) s.changed.insert(key);
}

void Preferences::DeleteAll() {
    auto& s = Prefs();
    s.values.clear();
    // The old marks are redundant once `cleared` wipes the table; keys set from here on are marked
    // afresh and inserted after the wipe.
    s.changed.clear();
    s.cleared = true;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    return ReadAs(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) {
    return ReadAs(key, fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return ReadAs(key, fallback);
}
void Preferences::SetInt(const std::string& key, int32_t value) {
    WriteValue(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    WriteValue(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    WriteValue(key, value);
}

bool Preferences::Flush() {
    auto& s = Prefs();
    if (!HasUnsavedChanges()) return true;
    // Only in memory (no data folder yet, or a test): nothing to write to.
    if (!s.file) {
        s.changed.clear();
        s.cleared = false;
        return true;
    }
    std::vector<PreferenceChange> changes;
    changes.reserve(s.changed.size());
    for (const auto& key : s.changed) {
        const auto it = s.values.find(key);
        // A marked key missing from the map was deleted, which an empty value tells Write. After
        // SetInt("a", 1) and Delete("a"), "a" is still marked and goes out as a deletion.
        changes.push_back({key, it == s.values.end() ? std::nullopt : std::optional(it->second)});
    }
    std::string why;
    if (!s.file->Write(s.cleared, changes, &why)) {
        // Kept for the next flush; said once, not at every change while the disk stays full.
        if (!s.failed) Log::Error("Could not save the preferences (" + why + "); they are kept and saved again later");
        s.failed = true;
        s.error = why;
        return false;
    }
    if (s.failed) Log::Info("The preferences are saved again");
    s.failed = false;
    s.error.clear();
    s.changed.clear();
    s.cleared = false;
    return true;
}

bool Preferences::HasUnsavedChanges() {
    return Prefs().cleared || !Prefs().changed.empty();
}
bool Preferences::LastFlushFailed() {
    return Prefs().failed;
}
// The reference follows the live string, so a later flush or Close can change its text.
const std::string& Preferences::LastError() {
    return Prefs().error;
}

}  // namespace engine
