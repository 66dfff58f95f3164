/*
 * Describes the requests that upload, download, delete and list files, and the answers to a
 * listing and a download. Contents travel as text inside the upload request and the download
 * response, while a listing carries file details without contents. Owners are given as identifiers
 * from the user records, so a request can point at another player's files. The records hold data
 * and name their JSON fields in Visit; they check nothing themselves.
 */
#pragma once
// A player's small files on the backend.
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"
#include "backend/shared/user_records.hpp"

namespace Quillfen::Networking::UserFiles {

enum class UploadMode { ReplaceExisting = 0, ErrorIfExists = 1 };
enum class FileAccessMode { Private = 0, Public = 1 };

struct UserFilesErrors {
    static constexpr const char* LIMIT_REACHED =
        "User allowance for file uploads reached, delete files before uploading more.";
    static constexpr const char* FILE_NOT_FOUND = "Unable to locate requested file.";
    static constexpr const char* FAILED_TO_LOAD = "Failed to load file from storage.";
    static constexpr const char* FAILED_TO_UPLOAD = "Failed to upload file to server.";
    static constexpr const char* FILE_ALREADY_EXISTS =
        "File already exists, delete first or upload with UploadMode.ReplaceExisting.";
};

// The caller must put the contents into base64Data already encoded, since the record neither
// converts nor checks the text.
struct QFRequestUserFilesUpload : RequestRecord<QFRequestUserFilesUpload> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFRequestUserFilesUpload, QFNetShared";
    std::optional<std::string> fileName, base64Data;
    // Unless the caller chooses otherwise, an upload asks to replace a file of the same name and
    // to keep it private.
    UploadMode uploadMode = UploadMode::ReplaceExisting;
    FileAccessMode fileMode = FileAccessMode::Private;
    template <class V>
    void Visit(V& v) {
        v("fileName", fileName);
        v("base64Data", base64Data);
        v("uploadMode", uploadMode);
        v("fileMode", fileMode);
    }
};

struct QFRequestUserFileDownload : RequestRecord<QFRequestUserFileDownload> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFRequestUserFileDownload, QFNetShared";
    std::optional<UserIdentification::QFIdentifier> fileOwnerIdentifier;
    std::optional<std::string> filename;
    int64_t localCachedVersion = -1;
    template <class V>
    void Visit(V& v) {
        v("fileOwnerIdentifier", fileOwnerIdentifier);
        // This key is all lower case, but the upload record uses "fileName". The strings are the
        // JSON names, so making them match would change what is sent.
        v("filename", filename);
        v("localCachedVersion", localCachedVersion);
    }
};

// Takes a list, so one request can name several files. It has no owner field, unlike the download
// request.
struct QFRequestUserFilesDelete : RequestRecord<QFRequestUserFilesDelete> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFRequestUserFilesDelete, QFNetShared";
    JsonArray<std::string> filenames;
    template <class V>
    void Visit(V& v) {
        v("filenames", filenames);
    }
};

// Can ask about several owners at once; the owner in each returned item tells whose file it is.
struct QFRequestUserFilesList : RequestRecord<QFRequestUserFilesList> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFRequestUserFilesList, QFNetShared";
    JsonArray<UserIdentification::QFIdentifier> fileOwnerIdentifiers;
    template <class V>
    void Visit(V& v) {
        v("fileOwnerIdentifiers", fileOwnerIdentifiers);
    }
};

struct QFUserFileItem {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFUserFileItem, QFNetShared";
    int32_t size = 0;
    std::optional<std::string> name;
    // Not optional, unlike name and owner, so it holds a date value even when none was supplied.
    engine::DateTime uploadDate;
    std::optional<UserIdentification::QFIdentifier> owner;
    template <class V>
    void Visit(V& v) {
        v("size", size);
        v("name", name);
        v("uploadDate", uploadDate);
        v("owner", owner);
    }
};

// Wraps the list in a record of its own; with no files the vector is simply empty.
struct QFUserFileListResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFUserFileListResponse, QFNetShared";
    std::vector<QFUserFileItem> files;
    template <class V>
    void Visit(V& v) {
        v("files", files);
    }
};

struct QFUserFileDownloadResponse {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.UserFiles.QFUserFileDownloadResponse, QFNetShared";
    // None and an empty string stay distinct here, so check for a value before decoding.
    std::optional<std::string> base64Data;
    engine::DateTime uploadDate;
    template <class V>
    void Visit(V& v) {
        v("base64Data", base64Data);
        v("uploadDate", uploadDate);
    }
};

}  // namespace Quillfen::Networking::UserFiles
