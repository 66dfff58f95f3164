#pragma once
// Content packs that are not shipped with the game: a manifest from the backend lists them, and each
// is fetched from the file host, checked against its checksum and kept on disk by name and hash.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/qf_net.hpp"
#include "backend/shared/bundle_records.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/ref.hpp"

namespace Quillfen::Networking::AssetBundles {

/// A downloaded content pack: its name and bytes.
struct ContentBundle {
    std::string name;
    std::vector<uint8_t> bytes;
};

enum class PostLoadAction { KeepLoaded = 0, Unload = 1, UnloadAllObjects = 2 };
using PostLoadActionDelegate = std::function<PostLoadAction(bool loaded)>;

/// One bundle load; call Load after creating it.
class BundleTicket : public engine::Tracked {
public:
    BundleTicket(std::string name, ManifestEntry entry, std::string url, std::shared_ptr<ContentBundle> loaded);

    void Load();
    const std::string& BundleName() const { return name_; }
    const std::shared_ptr<ContentBundle>& Bundle() const { return bundle_; }
    float Progress() const;
    const std::optional<std::string>& Error() const { return error_; }
    bool Done() const { return done_; }
    PostLoadActionDelegate onComplete;

private:
    void Finish();

    std::string name_;
    ManifestEntry entry_;
    std::string url_;
    int transfer_ = -1;
    std::shared_ptr<ContentBundle> bundle_;
    std::optional<std::string> error_;
    bool done_ = false;
};

class QFAssetBundles {
public:
    enum class State { Uninitialized = 0, Initializing = 1, Ready = 2 };
    static constexpr const char* MANIFEST_KEY = "QFNet_BundleManifest";

    static State CurrentState();
    static std::vector<std::shared_ptr<ContentBundle>> LoadedBundles();
    static void Initialize(SuccessFailDelegate onInitializeComplete, bool forceReinit = false);
    static std::shared_ptr<BundleTicket> CreateBundleTicket(const std::string& bundle);
    static std::shared_ptr<BundleTicket> LoadAssetBundle(const ManifestEntry& entry);
    static std::string GetBundleURL(const std::string& bundleName);
    static void KeepBundleLoaded(const std::string& name, std::shared_ptr<ContentBundle> bundle);
    static bool IsBundleLoaded(const std::string& name);
    static void UnloadBundle(const std::string& name, bool includeAllObjects);
    static void UnloadAllBundles(bool includeAllObjects);
    static bool HasLatestVersionCached(const std::string& name);
    static bool HasLatestVersionCached(const ManifestEntry& entry);
    static std::vector<std::string> GetAllBundles(std::vector<std::string> fillList = {});
    static std::vector<std::string> GetAllBundlesToUpdate(std::vector<std::string> fillList = {});
    static engine::DateTime GetBundleBuildDate(const std::string& bundle);
    static const QFBundleManifest* Manifest();

    /// The bundle cache on disk: "{name}_{hash}" in the data folder's "QFNetBundles".
    static std::string CachedFile(const ManifestEntry& entry);
    static uint32_t Crc32(const std::vector<uint8_t>& bytes);

    static void Reset();

private:
    static void Complete();
};

}  // namespace Quillfen::Networking::AssetBundles
