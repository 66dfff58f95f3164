/*
 * Keeps downloaded bytes as files in one folder and their versions in a table saved as JSON in the
 * preferences. A caller compares CachedVersion with VersionOf and calls Read only when they agree;
 * after a download, Write stores the bytes and then the version. CachePath gives the key for both
 * the table and the file, and FileOf turns it into a path or refuses it.
 */
#include "backend/user_file_cache.hpp"

#include <filesystem>
#include <fstream>

#include "backend/net_log.hpp"
#include "backend/net_time.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::UserFiles {

namespace fs = std::filesystem;

QFUserFileCache::QFUserFileCache() {
    // Without a data folder nothing is cached: every download goes to the server.
    if (!engine::DataFolder::Path().empty()) {
        // Stays set even if creating the folder fails, so Write can try again later.
        cacheDir_ = (fs::path(engine::DataFolder::Path()) / CACHE_FOLDER).string();
        std::error_code ignored;
        fs::create_directories(cacheDir_, ignored);
    }
    const std::string text = engine::Preferences::GetString(CACHE_TABLE_PREF);
    // A failed parse may have filled part of the table, so it is emptied and the cache starts
    // afresh.
    if (!text.empty() && !FromJson(text, cacheTable_)) cacheTable_.Clear();
}

std::string QFUserFileCache::CachePath(const QFUserFileItem& item) {
    const std::string name = item.name.value_or("");
    // Owner "12" and name "avatar" give "12_avatar", which keeps equal names of different owners
    // apart.
    return item.owner ? item.owner->id.value_or("") + "_" + name : name;
}

bool QFUserFileCache::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 4 keeps the NUL in the set; without it the string would end after the
    // colon.
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

int64_t QFUserFileCache::VersionOf(const QFUserFileItem& item) {
    return QFNetTime::ConvertToEpoch(item.uploadDate);
}

int64_t QFUserFileCache::CachedVersion(const QFUserFileItem& item) const {
    const int64_t* version = cacheTable_.Find(CachePath(item));
    // SetEntry records nothing at or below 0, so -1 can't be mistaken for a version it stored.
    return version ? *version : -1;
}

std::string QFUserFileCache::FileOf(const std::string& cachePath) const {
    // An empty result means there is no usable path, and callers test for it before touching the
    // disk.
    if (cacheDir_.empty() || !IsSafeName(cachePath)) return {};
    return (fs::path(cacheDir_) / cachePath).string();
}

std::optional<std::vector<uint8_t>> QFUserFileCache::Read(const QFUserFileItem& item) const {
    const std::string file = FileOf(CachePath(item));
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

bool QFUserFileCache::Write(const QFUserFileItem& item, const std::vector<uint8_t>& bytes) {
    const std::string path = CachePath(item);
    const std::string file = FileOf(path);
    if (file.empty()) return false;
    std::error_code ignored;
    // ClearCache() removes the whole folder, so it may have to be made again.
    fs::create_directories(cacheDir_, ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Pushes buffered bytes out now, so that a failed write shows in the stream's state before the
    // version is recorded.
    out.flush();
    if (!out) return false;
    SetEntry(path, VersionOf(item));
    return true;
}

void QFUserFileCache::SetEntry(const std::string& cachePath, int64_t version) {
    // A version of 0 or less drops the entry: Write still returns true, but CachedVersion then
    // gives -1.
    if (version <= 0)
        cacheTable_.Erase(cachePath);
    else
        cacheTable_.Set(cachePath, version);
    StoreTable();
}

void QFUserFileCache::StoreTable() const {
    engine::Preferences::SetString(CACHE_TABLE_PREF, ToJson(cacheTable_, JsonMode::Plain));
}

void QFUserFileCache::ClearCache() {
    std::error_code ignored;
    if (!cacheDir_.empty()) fs::remove_all(cacheDir_, ignored);
    engine::Preferences::Delete(CACHE_TABLE_PREF);
    cacheTable_.Clear();
}

void QFUserFileCache::ClearCache(const UserIdentification::QFIdentifier& filesForUser) {
    // The owner's id and its separator: "12" must not take "123"'s files, nor "" everyone's.
    const std::string prefix = filesForUser.id.value_or("") + "_";
    if (prefix == "_") return;
    // Matching paths are collected first because erasing from the table would disturb the loop
    // that walks it.
    std::vector<std::string> gone;
    for (const auto& [path, version] : cacheTable_)
        if (path.rfind(prefix, 0) == 0) gone.push_back(path);
    std::error_code ignored;
    for (const auto& path : gone) {
        if (const std::string file = FileOf(path); !file.empty()) fs::remove(file, ignored);
        cacheTable_.Erase(path);
    }
}

void QFUserFileCache::ClearCache(const QFUserFileItem& fileItem) {
    const std::string path = CachePath(fileItem);
    std::error_code ignored;
    if (const std::string file = FileOf(path); !file.empty()) fs::remove(file, ignored);
    // The entry goes even if the file was already missing, as the removal error is ignored.
    cacheTable_.Erase(path);
    StoreTable();
}

}  // namespace Quillfen::Networking::UserFiles
