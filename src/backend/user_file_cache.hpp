#pragma once
// Downloaded user files kept on the device, each under its owner's id and its name, and used again
// while the server's upload date is unchanged. Only a plain file name is ever read, written or deleted.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/user_file_records.hpp"
#include "engine/core/ordered_map.hpp"

namespace Quillfen::Networking::UserFiles {

class QFUserFileCache {
public:
    static constexpr const char* CACHE_TABLE_PREF = "QFUserFiles_CacheTable";
    static constexpr const char* CACHE_FOLDER = "QFNetCache";

    QFUserFileCache();

    /// "{owner id}_{name}", or the name alone without an owner.
    static std::string CachePath(const QFUserFileItem& item);
    /// One plain file name: no folder parts, no "." or "..".
    static bool IsSafeName(const std::string& name);
    static int64_t VersionOf(const QFUserFileItem& item);
    int64_t CachedVersion(const QFUserFileItem& item) const;

    std::optional<std::vector<uint8_t>> Read(const QFUserFileItem& item) const;
    bool Write(const QFUserFileItem& item, const std::vector<uint8_t>& bytes);

    void ClearCache();
    void ClearCache(const UserIdentification::QFIdentifier& filesForUser);
    void ClearCache(const QFUserFileItem& fileItem);

private:
    std::string FileOf(const std::string& cachePath) const;
    void SetEntry(const std::string& cachePath, int64_t version);
    void StoreTable() const;

    std::string cacheDir_;
    engine::OrderedMap<std::string, int64_t> cacheTable_;
};

}  // namespace Quillfen::Networking::UserFiles
