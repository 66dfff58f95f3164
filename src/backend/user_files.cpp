/*
 * Uploads, downloads, lists and deletes users' files through one endpoint, with file contents
 * carried as Base64 text. A download by QFUserFileItem tries the shared cache first, using the
 * item's upload date as version; a download by owner and name has no date to compare and goes
 * straight to the server. Texture downloads wrap the data downloads and convert the bytes at the
 * end. Bad arguments are logged and, where a callback exists, reported through it before the call
 * returns.
 */
#include "backend/user_files.hpp"

#include <regex>

#include <fmt/format.h>

#include "backend/net_log.hpp"
#include "backend/user_id.hpp"
#include "engine/net/digest.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

namespace Quillfen::Networking::UserFiles {

namespace {
constexpr const char* FILES_ENDPOINT = "userfiles";
// Compiled once and reused. "avatar_1" matches, "avatar.png" does not because of the dot.
const std::regex& NameRegex() {
    static const std::regex pattern(R"(^[\w\-\_]+$)");
    return pattern;
}
LoggingMode FilesMode() {
    return QFNetLogSettings::Instance().UserFiles();
}

// Kept apart from Cache() so that Reset can drop the object without first creating one.
std::unique_ptr<QFUserFileCache>& FileCacheSlot() {
    static std::unique_ptr<QFUserFileCache> cache;
    return cache;
}

/// The decoded bytes, or nothing (logged) when the text is not Base64.
std::optional<std::vector<uint8_t>> Decode(const QFUserFileDownloadResponse& response) {
    auto bytes = engine::Digest::Base64Decode(response.base64Data.value_or(""));
    if (!bytes) QFNetLog::Error("Failed to decode downloaded file.", FilesMode());
    return bytes;
}

// Calls done once for null data, and otherwise after the conversion. Null data gives a null
// texture, while bytes that can't be decoded give the blank 1x1 one. The delegate must not be
// empty, which both DownloadTexture overloads ensure.
void ToTexture(const std::vector<uint8_t>* data, const TextureDownloadDelegate& done) {
    if (!data) return done(nullptr);
    std::shared_ptr<engine::Texture> texture;
    try {
        // Assigned before decoding, so if a later step throws, done still receives this texture;
        // if creation itself throws, it receives null.
        texture = engine::Texture::Create(engine::Image(1, 1));
        // As with any picture load, a failed decoding leaves the blank texture.
        if (auto image = engine::Image::Decode(*data)) texture->Update(*image);
    } catch (const std::exception&) {
        QFNetLog::Error("Failed to get texture from response.", FilesMode());
    }
    // Stands outside the try, so an exception from the caller's delegate isn't caught and logged
    // as a texture failure.
    done(texture);
}
}  // namespace

// Builds the cache on first use. The reference is good only until Reset, so fetch it anew in code
// that runs later.
QFUserFileCache& QFUserFiles::Cache() {
    auto& cache = FileCacheSlot();
    if (!cache) cache = std::make_unique<QFUserFileCache>();
    return *cache;
}
// Drops only the object in memory. Files and the saved table stay on the device, and the next
// Cache() call loads the table again.
void QFUserFiles::Reset() {
    FileCacheSlot().reset();
}

int QFUserFiles::UploadData(const std::vector<uint8_t>& data, const std::string& filename, UploadMode mode,
                            bool isPrivate, SuccessFailDelegate callback) {
    auto refuse = [&](const std::string& why) {
        QFNetLog::Error(why, FilesMode());
        if (callback) callback(false);
        return -1;
    };
    const QFNetSettings* settings = QFNetSettings::Instance();
    // Without settings the limit is 0, so even one byte is refused by the size check below.
    const size_t maximum = settings ? size_t(settings->MaxUploadSizeBytes()) : 0;
    if (!UserIdentification::QFUserID::CurrentUser())
        return refuse("Cannot upload whilst QFUserID.CurrentUser is null.");
    if (data.empty())
        return refuse("Cannot upload null or empty data, if you want to remove data use DeleteUserFile instead.");
    // The limit itself is allowed: with a maximum of 1000, 1000 bytes pass and 1001 are refused.
    // It counts raw bytes, while the Base64 text sent is about a third longer, 4 characters for
    // every 3 bytes.
    if (data.size() > maximum)
        return refuse(fmt::format("Maximum data size of {} bytes exceeded, unable to upload.", maximum));
    // The name pattern would reject an empty name too; testing it first gives the more exact
    // message.
    if (filename.empty()) return refuse("Filename cannot be null or empty.");
    if (!std::regex_match(filename, NameRegex()))
        return refuse("Filename can only contain letters, numbers, hyphens and underscores");
    QFRequestUserFilesUpload request;
    request.fileName = filename;
    request.base64Data = engine::Digest::Base64Encode(data);
    request.uploadMode = mode;
    request.fileMode = isPrivate ? FileAccessMode::Private : FileAccessMode::Public;
    const int id = QFNet::SendPostRequest(FILES_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error("Error uploading data: " + *r.error, FilesMode());
        if (callback) callback(!r.IsError());
    });
    // A negative id is taken as a request that was not started, so the caller is answered here.
    // The handler holds its own copy of the callback, which leaves this one usable.
    if (id < 0 && callback) callback(false);
    return id;
}

// Calls the callback without testing it, so callers must pass a real one. The response it receives
// is a local of the handler and must be used or copied during the call.
int QFUserFiles::Download(const UserIdentification::QFIdentifier& owner, const std::string& filename,
                          DownloadDelegate callback) {
    QFRequestUserFileDownload request;
    request.fileOwnerIdentifier = owner;
    request.filename = filename;
    return QFNet::SendPostRequest(FILES_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error("Error downloading file: " + *r.error, FilesMode());
            return callback(nullptr);
        }
        QFUserFileDownloadResponse response;
        if (!r.json || *r.json == "null" || !FromJson(*r.json, response)) return callback(nullptr);
        callback(&response);
    });
}

// Returns -1 for a refusal and also after a cache hit, so the id alone doesn't tell failure from
// success; the callback's argument does. On a hit the callback has already run when this returns.
int QFUserFiles::DownloadData(const QFUserFileItem& item, DataDownloadDelegate callback) {
    auto refuse = [&](const char* why) {
        QFNetLog::Error(why, FilesMode());
        if (callback) callback(nullptr);
        return -1;
    };
    if (!item.name || item.name->empty()) return refuse("Filename cannot be null or empty.");
    if (!item.owner) return refuse("Target file has no owner listed.");
    if (!callback) return refuse("Must specify callback method.");
    QFUserFileCache& cache = Cache();
    // With 500 in the table, an item dated 500 is read from disk and one dated 600 is downloaded.
    // A file without an entry counts as -1.
    if (cache.CachedVersion(item) == QFUserFileCache::VersionOf(item)) {
        QFNetLog::Info("Attempting to load from cache.", FilesMode());
        // The table may list a file that is gone or empty. Both count as a miss and fall through
        // to the download.
        if (auto bytes = cache.Read(item); bytes && !bytes->empty()) {
            callback(&*bytes);
            return -1;
        }
        QFNetLog::Error("Failed to load from cache, attempting download.", FilesMode());
    }
    // Captures the item by value, since the reply may come after the caller's item is gone.
    const int id = Download(*item.owner, *item.name, [item, callback](const QFUserFileDownloadResponse* response) {
        if (!response) return callback(nullptr);
        const auto bytes = Decode(*response);
        if (!bytes) return callback(nullptr);
        // Asks for Cache() again because a Reset during the request would leave an earlier
        // reference dangling. A failed write is only logged: the caller still gets the bytes.
        if (!Cache().Write(item, *bytes)) QFNetLog::Error("Failed to write downloaded file to cache.", FilesMode());
        callback(&*bytes);
    });
    if (id < 0) callback(nullptr);
    return id;
}

// The owner is a pointer so that a missing one can be refused; it is dereferenced only after that
// check. Nothing is read from or written to the cache on this path.
int QFUserFiles::DownloadData(const UserIdentification::QFIdentifier* owner, const std::string& filename,
                              DataDownloadDelegate callback) {
    auto refuse = [&](const char* why) {
        QFNetLog::Error(why, FilesMode());
        if (callback) callback(nullptr);
        return -1;
    };
    if (filename.empty()) return refuse("Filename cannot be null or empty.");
    if (!owner) return refuse("UserIdentifier cannot be null.");
    if (!callback) return refuse("Must specify callback method.");
    const int id = Download(*owner, filename, [callback](const QFUserFileDownloadResponse* response) {
        if (!response) return callback(nullptr);
        const auto bytes = Decode(*response);
        callback(bytes ? &*bytes : nullptr);
    });
    if (id < 0) callback(nullptr);
    return id;
}

int QFUserFiles::DownloadTexture(const QFUserFileItem& item, TextureDownloadDelegate callback) {
    // Passes the missing callback on so that DownloadData refuses it. Wrapped in the lambda below
    // it would look present, and the download would run for nobody.
    if (!callback) return DownloadData(item, nullptr);
    return DownloadData(item, [callback](const std::vector<uint8_t>* data) { ToTexture(data, callback); });
}

int QFUserFiles::DownloadTexture(const UserIdentification::QFIdentifier* owner, const std::string& filename,
                                 TextureDownloadDelegate callback) {
    if (!callback) return DownloadData(owner, filename, nullptr);
    return DownloadData(owner, filename, [callback](const std::vector<uint8_t>* data) { ToTexture(data, callback); });
}

void QFUserFiles::GetUserFiles(const UserIdentification::QFIdentifier& owner, FileListDelegate callback) {
    // Spelling out the vector type selects the list overload; a bare {owner} could also match this
    // one.
    GetUserFiles(std::vector<UserIdentification::QFIdentifier>{owner}, std::move(callback));
}

void QFUserFiles::GetUserFiles(const std::vector<UserIdentification::QFIdentifier>& owners, FileListDelegate callback) {
    // Tested before the callback, so an empty list is reported to a caller that listens and logged
    // in either case.
    if (owners.empty()) {
        QFNetLog::Error("Must specify at least one user identifier.", FilesMode());
        if (callback) callback(nullptr);
        return;
    }
    if (!callback) {
        QFNetLog::Error("Must specify a callback method.", FilesMode());
        return;
    }
    QFRequestUserFilesList request;
    request.fileOwnerIdentifiers.assign(owners.begin(), owners.end());
    QFNet::SendPostRequest(FILES_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) {
            QFNetLog::Error("Error obtaining list: " + *r.error, FilesMode());
            return callback(nullptr);
        }
        QFUserFileListResponse list;
        if (!r.json || *r.json == "null" || !FromJson(*r.json, list)) return callback(nullptr);
        // Points into the local response, so the receiver must copy entries it wants to keep.
        callback(&list.files);
    });
}

void QFUserFiles::DeleteUserFile(const QFUserFileItem& item, SuccessFailDelegate callback) {
    DeleteUserFiles({item}, std::move(callback));
}

void QFUserFiles::DeleteUserFiles(const std::vector<QFUserFileItem>& items, SuccessFailDelegate callback) {
    if (!UserIdentification::QFUserID::CurrentUser()) {
        QFNetLog::Error("Cannot delete files whilst QFUserID.CurrentUser is null.", FilesMode());
        if (callback) callback(false);
        return;
    }
    QFRequestUserFilesDelete request;
    for (const auto& item : items) {
        request.filenames.push_back(item.name.value_or(""));
        // The local copy goes before the server has answered. If the deletion then fails, the cost
        // is one more download, whereas waiting would keep a deleted file readable from the cache
        // meanwhile.
        Cache().ClearCache(item);
    }
    QFNet::SendPostRequest(FILES_ENDPOINT, {}, request, [callback](const QFNet::Response& r) {
        if (r.IsError()) QFNetLog::Error("Error deleting file: " + *r.error, FilesMode());
        if (callback) callback(!r.IsError());
    });
}

}  // namespace Quillfen::Networking::UserFiles
