/*
 * Moves the entries of an old text save into the preference store, once. Install leaves a callback
 * with QFPlayerPrefs, whose Init then runs Init, Load and Migrate here. Load goes by the version
 * stamp in the store, and Migrate reads the file, splits it with GetLegacyDict, and stores each
 * value as an int, a float or text, whichever fits first. The order of save and delete matters:
 * the stamp written by Save is what stops a later start from migrating again. The remaining
 * methods forward to the same store.
 */
#include "framework/prefs/qf_android_prefs.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

using engine::Log;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {

constexpr Version FIRST_STORE_VERSION{1, 0};

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

/// A whole number that fits 32 bits: an optional sign, digits, blanks around.
std::optional<int> ParseWhole(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars accepts a minus sign but no plus, so a leading plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up and the value must fit: "12.0" stops at the point and
    // "3000000000" is out of range, so both are left for ParseReal.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A finite 32-bit number with a decimal point, an exponent or "," between thousands.
std::optional<float> ParseReal(std::string_view text) {
    text = TrimBlanks(text);
    std::string plain;
    bool seenDigit = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // Commas are dropped once a digit has been seen: "1,234.5" becomes 1234.5, while ",5" is
        // refused and stays text.
        if (c == ',') {
            if (!seenDigit) return std::nullopt;
            continue;
        }
        // Also keeps out spellings that strtof itself would take, such as "nan", "inf" and "0x10".
        if (!digit && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return std::nullopt;
        seenDigit = seenDigit || digit;
        plain += c;
    }
    if (!seenDigit) return std::nullopt;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const float value = std::strtof(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so the result is an empty string and not
    // nullopt.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

// Only stores the callback. It has to come before QFPlayerPrefs::Init, which looks for the
// callback a single time.
void QFAndroidPrefs::Install() {
    QFPlayerPrefs::SetLegacyMigration([] { Init(); });
}

void QFAndroidPrefs::Init() {
    if (configured) return;
    // Set before Load, so a migration that fails is not tried again in this run.
    configured = true;
    Load();
}

void QFAndroidPrefs::Load() {
    Log::Info("Load " + QFPlayerPrefs::GetLastCodeVersion().ToString());
    // A store without a stamp reads as 0.0 and goes on to Migrate; one stamped 1.2.0 returns here.
    if (QFPlayerPrefs::GetLastCodeVersion() >= FIRST_STORE_VERSION) return;
    // An old save that cannot be brought over must not keep the game from starting: it stays for the
    // next start, and nothing of the store is touched beyond what was already written.
    try {
        Migrate();
    } catch (const std::exception& e) {
        Log::Error(std::string("Migrate failed, the old save is kept: ") + e.what());
    }
}

std::string QFAndroidPrefs::FilePath() {
    return engine::DataFolder::Path() + "/" + FILE_NAME;
}

bool QFAndroidPrefs::Migrate() {
    Log::Info("Migrate 1");
    const std::string path = FilePath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        Log::Info("Migrate file NOT found");
        return false;
    }
    Log::Info("Migrate file found");
    const auto data = ReadWholeFile(path);
    if (!data) {
        Log::Error("Migrate could not read " + path);
        return false;
    }
    const auto dict = GetLegacyDict(*data);
    Log::Info("Migrate dict loaded");
    Log::Info("Migrate dict has " + std::to_string(dict.size()) + " entries");

    for (const auto& [key, value] : dict) {
        // Whole numbers are tried first because ParseReal would accept "12" as well and turn it
        // into a float.
        if (const auto whole = ParseWhole(value)) {
            Log::Info("Migrate int " + key + ": " + value);
            SetInt(key, *whole);
        } else if (const auto real = ParseReal(value)) {
            Log::Info("Migrate float " + key + ": " + value);
            SetFloat(key, *real);
        } else {
            SetString(key, value);
        }
    }
    // Saved first, deleted after: if the write fails the file is still there for the next start.
    if (!Save()) {
        Log::Error("Migrate could not save the store; the old save is kept");
        return false;
    }
    // The store on disk now carries the new stamp, so a file that cannot be deleted is not
    // migrated again at the next start.
    fs::remove(path, ec);
    if (ec) Log::Warning("Migrate could not delete " + path + ": " + ec.message());
    return true;
}

std::vector<std::pair<std::string, std::string>> QFAndroidPrefs::GetLegacyDict(const std::string& data) {
    // One "|" anywhere decides for the whole text. With it, "coins|1,234" gives the value "1,234";
    // without any, "coins,1,234" gives the same, since only the first comma cuts.
    const char separator = data.find('|') != std::string::npos ? '|' : ',';
    std::vector<std::pair<std::string, std::string>> entries;
    size_t from = 0;
    // The last line needs no newline: for "a,1" end becomes 3 and from 4, which is past the size
    // and stops the loop.
    while (from <= data.size()) {
        size_t end = data.find('\n', from);
        if (end == std::string::npos) end = data.size();
        const std::string_view line(data.data() + from, end - from);
        from = end + 1;
        const size_t cut = line.find(separator);
        if (line.empty() || cut == std::string_view::npos) continue;
        std::string key(line.substr(0, cut));
        std::string value(line.substr(cut + 1));
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
        if (same != entries.end())
            same->second = std::move(value);
        else
            entries.emplace_back(std::move(key), std::move(value));
    }
    return entries;
}

bool QFAndroidPrefs::HasKey(const std::string& key) {
    return Preferences::Has(key);
}
void QFAndroidPrefs::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}
int QFAndroidPrefs::GetInt(const std::string& key, int defValue) {
    return Preferences::GetInt(key, defValue);
}
void QFAndroidPrefs::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
}
float QFAndroidPrefs::GetFloat(const std::string& key, float defValue) {
    return Preferences::GetFloat(key, defValue);
}
void QFAndroidPrefs::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
}
std::string QFAndroidPrefs::GetString(const std::string& key, const std::string& defValue) {
    return Preferences::GetString(key, defValue);
}
void QFAndroidPrefs::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}
// Removes the stamps too and, unlike QFPlayerPrefs::ClearPrefs, writes no new ones, so the code
// version reads as 0.0 until the next Save.
void QFAndroidPrefs::ClearPlayerPrefs() {
    Preferences::DeleteAll();
}
// The facade's Save returns nothing, so success is read from the store right after the flush it
// makes.
bool QFAndroidPrefs::Save() {
    QFPlayerPrefs::Save(false);
    return !Preferences::LastFlushFailed();
}

}  // namespace knickets
