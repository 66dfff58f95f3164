#pragma once
// A player's small files on the backend: upload, list, download (as bytes or a picture) and delete.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/user_file_cache.hpp"

namespace engine {
class Texture;
}

namespace Quillfen::Networking::UserFiles {

using FileListDelegate = std::function<void(const std::vector<QFUserFileItem>* files)>;
using DataDownloadDelegate = std::function<void(const std::vector<uint8_t>* data)>;
using TextureDownloadDelegate = std::function<void(std::shared_ptr<engine::Texture> texture)>;
using DownloadDelegate = std::function<void(const QFUserFileDownloadResponse* response)>;

class QFUserFiles {
public:
    /// Request ids, or -1 when nothing was sent (refused, or served from the cache).
    static int UploadData(const std::vector<uint8_t>& data, const std::string& filename, UploadMode mode,
                          bool isPrivate, SuccessFailDelegate callback);
    static int DownloadData(const QFUserFileItem& fileItem, DataDownloadDelegate callback);
    static int DownloadData(const UserIdentification::QFIdentifier* userIdentifier, const std::string& filename,
                            DataDownloadDelegate callback);
    static int DownloadTexture(const QFUserFileItem& fileItem, TextureDownloadDelegate callback);
    static int DownloadTexture(const UserIdentification::QFIdentifier* userIdentifier, const std::string& filename,
                               TextureDownloadDelegate callback);
    static void GetUserFiles(const UserIdentification::QFIdentifier& owner, FileListDelegate callback);
    static void GetUserFiles(const std::vector<UserIdentification::QFIdentifier>& owners, FileListDelegate callback);
    static void DeleteUserFile(const QFUserFileItem& item, SuccessFailDelegate callback);
    static void DeleteUserFiles(const std::vector<QFUserFileItem>& items, SuccessFailDelegate callback);

    static QFUserFileCache& Cache();
    /// Forgets the cache object, so the next use reads the table again (tests).
    static void Reset();

private:
    static int Download(const UserIdentification::QFIdentifier& owner, const std::string& filename,
                        DownloadDelegate callback);
};

}  // namespace Quillfen::Networking::UserFiles
