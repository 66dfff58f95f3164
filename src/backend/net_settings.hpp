#pragma once
// Where the backend lives and how requests behave, read from the shipped "QFNet_Settings" file.
#include <optional>
#include <string>

namespace Quillfen::Networking {

enum class CompressionMode { None = 0, CompressAll = 1, CompressOnRelease = 2 };
enum class ServerType { Default = 0 };

struct ServerDefinition {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.ServerDefinition, Quillfen.Networking";
    std::string production;
    std::string staging;
    std::string localhost;
    bool useLocalInEditor = false;

    /// The one in use: staging in debug builds, production otherwise (localhost only inside an editor).
    const std::string& Address() const;

    template <class V>
    void Visit(V& v) {
        v("production", production);
        v("staging", staging);
        v("localhost", localhost);
        v("useLocalInEditor", useLocalInEditor);
    }
};

class QFNetSettings {
public:
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.QFNetSettings, Quillfen.Networking";

    ServerDefinition server;
    ServerDefinition assetBundleServer;
    int sendAttempts = 1;
    int requestTimeoutSeconds = 10;
    CompressionMode compression = CompressionMode::CompressOnRelease;
    int connectionTestFrequency = 0;  // seconds; 0 or less: no polling
    bool deferPrefSaves = false;
    bool autoLoadUserData = false;
    int maxUploadSizeKb = 1024;

    /// Loaded on first use; null (after an error line) while the file is missing, and tried again next time.
    static QFNetSettings* Instance();
    static void Reload();
    /// Points every build kind at one address: the app's --backend option.
    static void UseAddress(const std::string& url);

    const std::string& Server() const { return server.Address(); }
    const std::string& AssetBundleServer() const { return assetBundleServer.Address(); }
    int MaxUploadSizeBytes() const { return maxUploadSizeKb * 1024; }
    static bool ShouldTargetStaging();
    /// The platform name the backend knows us by; the desktop build passes for the phone it was made for.
    static std::optional<std::string> Platform();

    template <class V>
    void Visit(V& v) {
        v("server", server);
        v("assetBundleServer", assetBundleServer);
        v("sendAttempts", sendAttempts);
        v("requestTimeoutSeconds", requestTimeoutSeconds);
        v("compression", compression);
        v("connectionTestFrequency", connectionTestFrequency);
        v("deferPrefSaves", deferPrefSaves);
        v("autoLoadUserData", autoLoadUserData);
        v("maxUploadSizeKb", maxUploadSizeKb);
    }
};

}  // namespace Quillfen::Networking
