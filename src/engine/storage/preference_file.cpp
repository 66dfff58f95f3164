/*
 * Keeps typed key-value pairs in one SQLite table and recovers when the database file is damaged.
 * Open checks the file first and, if it is damaged, moves it aside, copies the good copy into its
 * place and checks again, falling back to an empty database. ReadAll loads the table into a map.
 * Write applies a batch of changes in one transaction and then renews the good copy from the live
 * database, so that copy matches the last Write whose refresh worked.
 */
#include "engine/storage/preference_file.hpp"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// These numbers are stored in the kind column, so changing one would make existing files read back
// as another type.
enum class StoredKind { Int = 0, Float = 1, Text = 2 };

// Damaged leads Open to replace the file; Unusable, such as a locked or unreadable file, makes it
// fail without setting the file aside.
enum class FileHealth { Good, Damaged, Unusable };

// Owns a prepared statement for one scope. A failed prepare leaves `s` null, which callers test
// through the bool; finalizing null does nothing.
struct SqlStatement {
    sqlite3_stmt* s = nullptr;
    SqlStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~SqlStatement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

// Only these two codes count as damage. Busy, full-disk or permission errors must not, or Open
// would set a sound file aside.
bool IsDamageCode(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Opens the file and reads it once through; damage shows as an error code or a failed check.
FileHealth CheckFile(const std::string& path, sqlite3** out, std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto give_up = [&](FileHealth health) {
        // The message is read before the close because it belongs to the connection; without a
        // connection, the text comes from the code alone.
        if (error) *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        *out = nullptr;
        return health;
    };
    if (rc != SQLITE_OK) return give_up(IsDamageCode(rc) ? FileHealth::Damaged : FileHealth::Unusable);
    sqlite3_busy_timeout(db, 1000);
    {
        // SQLite opens a file without reading it, so damage first shows here. The first row is
        // "ok" for a sound file and otherwise describes a problem.
        SqlStatement check(db, "PRAGMA quick_check");
        if (!check) return give_up(IsDamageCode(sqlite3_errcode(db)) ? FileHealth::Damaged : FileHealth::Unusable);
        rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return give_up(IsDamageCode(rc) ? FileHealth::Damaged : FileHealth::Unusable);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (!verdict || std::string(verdict) != "ok") {
            if (error) *error = verdict ? verdict : "failed its check";
            sqlite3_close(db);
            *out = nullptr;
            return FileHealth::Damaged;
        }
    }
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return give_up(IsDamageCode(rc) ? FileHealth::Damaged : FileHealth::Unusable);
    *out = db;
    return FileHealth::Good;
}

// A name beside `path` that nothing has taken yet, so no damaged copy is ever overwritten.
std::string UnusedName(const std::string& base) {
    // Tries the plain name, then .2, .3 and so on: a third damaged "p.db" becomes
    // "p.db.damaged.3".
    std::error_code ec;
    if (!fs::exists(base, ec)) return base;
    for (int n = 2;; ++n) {
        const std::string candidate = fmt::format("{}.{}", base, n);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Moves the file and any journal of it aside; a journal left behind would be played into the copy
// that replaces it.
std::string SetDamagedAside(const std::string& path) {
    const std::string aside = UnusedName(path + PreferenceFile::DAMAGED_SUFFIX);
    std::error_code ec;
    fs::rename(path, aside, ec);
    // The journal takes the aside name plus "-journal", the name SQLite looks for, so the damaged
    // pair stays together.
    if (fs::exists(path + "-journal", ec)) fs::rename(path + "-journal", aside + "-journal", ec);
    return aside;
}

}  // namespace

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const std::string& path, std::string* error) {
    sqlite3* db = nullptr;
    std::string why;
    FileHealth health = CheckFile(path, &db, &why);
    if (health == FileHealth::Damaged) {
        const std::string aside = SetDamagedAside(path);
        const std::string good = path + GOOD_SUFFIX;
        std::error_code ec;
        // copy_file refuses an existing target, so this relies on the rename above having freed
        // `path`. Copying, not moving, keeps the good copy in place.
        const bool restored = fs::exists(good, ec) && fs::copy_file(good, path, ec);
        health = CheckFile(path, &db, &why);
        if (health == FileHealth::Damaged) {
            // The good copy is no better: keep that aside too and start afresh.
            SetDamagedAside(path);
            health = CheckFile(path, &db, &why);
            Log::Error(
                fmt::format("The saved preferences were damaged and so was their last good copy; both "
                            "are kept beside {} and the game starts with fresh preferences",
                            path));
        } else if (restored) {
            Log::Error(
                fmt::format("The saved preferences were damaged; kept them as {} and restored the last good "
                            "copy",
                            aside));
        } else {
            Log::Error(
                fmt::format("The saved preferences were damaged and there was no good copy; kept them as {} "
                            "and the game starts with fresh preferences",
                            aside));
        }
    }
    if (health != FileHealth::Good) {
        if (error) *error = fmt::format("Cannot open the preferences {}: {}", path, why);
        return nullptr;
    }
    return std::unique_ptr<PreferenceFile>(new PreferenceFile(path, db));
}

PreferenceFile::~PreferenceFile() {
    sqlite3_close(db_);
}

std::map<std::string, PreferenceValue> PreferenceFile::ReadAll() {
    std::map<std::string, PreferenceValue> values;
    SqlStatement read(db_, "SELECT key, kind, value FROM prefs");
    while (read && sqlite3_step(read.s) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(read.s, 0));
        if (!key) continue;
        // A kind outside the three matches no case, so its row is skipped.
        switch (StoredKind(sqlite3_column_int(read.s, 1))) {
            case StoredKind::Int:
                values[key] = int32_t(sqlite3_column_int(read.s, 2));
                break;
            case StoredKind::Float:
                // SQLite keeps no NaN in a number column, so a NaN is kept as a NULL.
                values[key] = sqlite3_column_type(read.s, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                                            : float(sqlite3_column_double(read.s, 2));
                break;
            case StoredKind::Text: {
                // The text is fetched before its length, since the fetch can convert the value and
                // change the byte count; passing the length keeps embedded zero bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read.s, 2));
                values[key] = std::string(text ? text : "", size_t(sqlite3_column_bytes(read.s, 2)));
                break;
            }
        }
    }
    return values;
}

bool PreferenceFile::Write(bool clearFirst, const std::vector<PreferenceChange>& changes, std::string* error) {
    auto fail = [&] {
        // The message is taken before ROLLBACK, which would replace it with its own result.
        if (error) *error = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so a rival writer is met here and not after half the
    // changes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    // Clearing comes before the changes so that values set after a wipe survive it.
    if (clearFirst && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    SqlStatement put(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    SqlStatement drop(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !drop) return fail();
    for (const auto& change : changes) {
        sqlite3_stmt* s = change.value ? put.s : drop.s;
        // A statement must be reset before it can be bound again; the same two serve the whole
        // batch.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, change.key.data(), int(change.key.size()), SQLITE_TRANSIENT);
        if (change.value) {
            if (auto* i = std::get_if<int32_t>(&*change.value)) {
                sqlite3_bind_int(s, 2, int(StoredKind::Int));
                sqlite3_bind_int(s, 3, *i);
            } else if (auto* f = std::get_if<float>(&*change.value)) {
                sqlite3_bind_int(s, 2, int(StoredKind::Float));
                if (std::isnan(*f))
                    sqlite3_bind_null(s, 3);
                else
                    sqlite3_bind_double(s, 3, double(*f));
            } else {
                const auto& text = std::get<std::string>(*change.value);
                sqlite3_bind_int(s, 2, int(StoredKind::Text));
                sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) return fail();
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    RefreshGoodCopy();
    return true;
}

void PreferenceFile::RefreshGoodCopy() {
    // Written beside and renamed over, so the good copy is never half a file.
    const std::string good = path_ + GOOD_SUFFIX;
    const std::string partial = good + ".partial";
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open(partial.c_str(), &copy) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // Finish must run even after a failed step, to free the backup. On null it returns
        // SQLITE_OK, hence the `&& ok`.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    sqlite3_close(copy);
    std::error_code ec;
    if (ok) fs::rename(partial, good, ec);
    if (!ok || ec) {
        fs::remove(partial, ec);
        Log::Warning(fmt::format("Could not refresh the good copy of the preferences {}", good));
    }
}

}  // namespace engine
