/*
 * Keeps a manifest of downloadable bundles and loads single bundles through tickets. Initialize
 * reads the cached manifest, asks the backend for a newer one, and Complete answers everyone
 * waiting. Once the state is Ready, CreateBundleTicket looks a bundle up and returns a ticket,
 * whose Load takes it from memory, disk or the network. The ticket's Finish then keeps the bundle
 * in the shared table or drops it. The manifest, the table, the state and the waiting callbacks
 * live in one static BundleState.
 */
#include "backend/asset_bundles.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "backend/json_cachable.hpp"
#include "backend/net_log.hpp"
#include "backend/user_file_cache.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/data_folder.hpp"

namespace Quillfen::Networking::AssetBundles {

namespace fs = std::filesystem;

namespace {
constexpr const char* MANIFEST_ENDPOINT = "assetbundle";
constexpr const char* BUNDLE_FOLDER = "QFNetBundles";

struct BundleState {
    JsonCachable<QFBundleManifest> manifest{QFAssetBundles::MANIFEST_KEY};
    // Empty until Initialize or KeepBundleLoaded first creates the table, so readers test it
    // before use.
    std::optional<engine::OrderedMap<std::string, std::shared_ptr<ContentBundle>>> loadedBundles;
    QFAssetBundles::State state = QFAssetBundles::State::Uninitialized;
    // Everyone who asked while the manifest was on its way hears the one answer.
    std::vector<SuccessFailDelegate> pending;
};
BundleState& Bundles() {
    static BundleState state;
    return state;
}
LoggingMode BundlesMode() {
    return QFNetLogSettings::Instance().AssetBundles();
}

// Nothing means the file could not be opened; an empty file gives an empty vector instead.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

// The common reflected CRC-32, one table lookup per byte. The table is built once, on the first
// call. The ASCII bytes "123456789" give 0xCBF43926, and no bytes give 0.
uint32_t QFAssetBundles::Crc32(const std::vector<uint8_t>& bytes) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// An empty result means there is no usable cache place, and callers then skip the disk. The hash
// is part of the name, so bundle "hats" with hash "ab12" is "hats_ab12", and a manifest with a new
// hash no longer matches the old file.
std::string QFAssetBundles::CachedFile(const ManifestEntry& entry) {
    const std::string name = entry.bundle + "_" + entry.hash;
    if (engine::DataFolder::Path().empty() || !UserFiles::QFUserFileCache::IsSafeName(name)) return {};
    return (fs::path(engine::DataFolder::Path()) / BUNDLE_FOLDER / name).string();
}

BundleTicket::BundleTicket(std::string name, ManifestEntry entry, std::string url,
                           std::shared_ptr<ContentBundle> loaded)
    : name_(std::move(name)), entry_(std::move(entry)), url_(std::move(url)), bundle_(std::move(loaded)) {}

// While a transfer runs, a negative progress is shown as 0. Otherwise the answer is 1 with a
// bundle in hand and 0 without, which includes a failed download.
float BundleTicket::Progress() const {
    if (transfer_ >= 0) return std::max(0.f, engine::Http::DownloadProgress(transfer_));
    return bundle_ ? 1.f : 0.f;
}

// Set onComplete before calling this: with the bundle in memory or on disk, Finish runs before
// Load returns. An empty url is how LoadAssetBundle marks a bundle that is already loaded.
void BundleTicket::Load() {
    if (bundle_ || url_.empty()) return Finish();
    // A copy with the manifest's hash is used without downloading.
    const std::string cached = QFAssetBundles::CachedFile(entry_);
    if (auto bytes = cached.empty() ? std::nullopt : ReadFile(cached)) {
        bundle_ = std::make_shared<ContentBundle>(ContentBundle{name_, std::move(*bytes)});
        return Finish();
    }
    engine::Http::Install();
    // The ticket owns the answer: once it is gone, its transfer's answer is dropped.
    transfer_ = engine::Http::Get(
        url_,
        [this](const engine::HttpResponse& r) {
            // Clearing the id first makes Progress answer from the bundle by the time onComplete
            // runs.
            transfer_ = -1;
            if (r.IsError()) {
                error_ = r.error;
            } else if (QFAssetBundles::Crc32(r.body) != uint32_t(entry_.crc)) {
                error_ = "Downloaded bundle failed its checksum.";
            } else {
                bundle_ = std::make_shared<ContentBundle>(ContentBundle{name_, r.body});
                if (const std::string file = QFAssetBundles::CachedFile(entry_); !file.empty()) {
                    // The bundle is already in memory, so a failed disk write does not fail the
                    // load; the error code keeps create_directories from throwing over it.
                    std::error_code ignored;
                    fs::create_directories(fs::path(file).parent_path(), ignored);
                    std::ofstream(file, std::ios::binary)
                        .write(reinterpret_cast<const char*>(r.body.data()), std::streamsize(r.body.size()));
                }
            }
            Finish();
        },
        this);
}

// Every route through Load ends here. The callback runs first, while Bundle() still holds the
// content and Done() is still false. Its answer matters only when there is a bundle, and without a
// callback the bundle is kept.
void BundleTicket::Finish() {
    const PostLoadAction action = onComplete ? onComplete(bundle_ != nullptr) : PostLoadAction::KeepLoaded;
    if (bundle_) {
        if (action == PostLoadAction::KeepLoaded) {
            QFAssetBundles::KeepBundleLoaded(name_, bundle_);
        } else {
            QFAssetBundles::UnloadBundle(name_, action == PostLoadAction::UnloadAllObjects);
            bundle_.reset();
        }
    }
    done_ = true;
}

QFAssetBundles::State QFAssetBundles::CurrentState() {
    return Bundles().state;
}
const QFBundleManifest* QFAssetBundles::Manifest() {
    const auto& data = Bundles().manifest.Data();
    return data ? &*data : nullptr;
}

std::vector<std::shared_ptr<ContentBundle>> QFAssetBundles::LoadedBundles() {
    std::vector<std::shared_ptr<ContentBundle>> all;
    if (Bundles().loadedBundles)
        for (const auto& [name, bundle] : *Bundles().loadedBundles) all.push_back(bundle);
    return all;
}

// The callback is queued before the state is looked at, so all paths answer through Complete. When
// already Ready and not forced, that happens before this call returns.
void QFAssetBundles::Initialize(SuccessFailDelegate onInitializeComplete, bool forceReinit) {
    BundleState& s = Bundles();
    s.pending.push_back(std::move(onInitializeComplete));
    if (s.state == State::Initializing) return;  // the reply in flight answers this call too
    if (s.state != State::Uninitialized && !forceReinit) return Complete();
    s.state = State::Initializing;
    // A forced restart also empties the table of loaded bundles; holders of a shared pointer keep
    // theirs.
    s.loadedBundles.emplace();
    // Read before the request goes out, so a failed request still leaves Complete a manifest to
    // find.
    s.manifest.TryLoadFromPrefs();
    QFNet::SendPostRequest(MANIFEST_ENDPOINT, {}, QFRequestBundleManifest{}, [](const QFNet::Response& r) {
        if (!r.IsError()) {
            QFNetLog::Info("Acquired Manifest.", BundlesMode());
            if (r.json) Bundles().manifest.TryCacheToPrefs(*r.json);
        } else {
            QFNetLog::Error("Failed to acquire manifest, will load cached if available.", BundlesMode());
        }
        Complete();
    });
}

// Success means that a manifest is held, not that the request worked: offline with a cached copy
// still gives Ready. Without one the state returns to Uninitialized, so the next Initialize asks
// again.
void QFAssetBundles::Complete() {
    BundleState& s = Bundles();
    const bool ok = s.manifest.Data().has_value();
    s.state = ok ? State::Ready : State::Uninitialized;
    // The list is taken out first, because a callback may call Initialize and add to pending
    // during the loop.
    auto waiting = std::move(s.pending);
    s.pending.clear();
    for (auto& done : waiting)
        if (done) done(ok);
}

// Ready is set only when a manifest is held, which is why Manifest() is dereferenced below without
// a null test.
std::shared_ptr<BundleTicket> QFAssetBundles::CreateBundleTicket(const std::string& bundle) {
    if (CurrentState() != State::Ready) {
        QFNetLog::Error("Cannot call LoadAssetBundle before manifest loaded, call Initialize first.", BundlesMode());
        return nullptr;
    }
    if (!Manifest()->Contains(bundle)) {
        QFNetLog::Error("Unable to locate bundle in manifest.", BundlesMode());
        return nullptr;
    }
    return LoadAssetBundle(Manifest()->Find(bundle));
}

std::shared_ptr<BundleTicket> QFAssetBundles::LoadAssetBundle(const ManifestEntry& entry) {
    const QFNetSettings* settings = QFNetSettings::Instance();
    if (!settings || settings->AssetBundleServer().empty()) {
        QFNetLog::Error("AssetBundleServer value not set on QFNetSettings.", BundlesMode());
        return nullptr;
    }
    if (IsBundleLoaded(entry.bundle)) {
        QFNetLog::Info("Bundle already loaded.", BundlesMode());
        return std::make_shared<BundleTicket>(entry.bundle, entry, "", *Bundles().loadedBundles->Find(entry.bundle));
    }
    const std::string url = GetBundleURL(entry.bundle);
    QFNetLog::Info(fmt::format("Attempting bundle load from url: {}", url), BundlesMode());
    return std::make_shared<BundleTicket>(entry.bundle, entry, url, nullptr);
}

// With server S, build version 7 and platform P, bundle "hats" gives "S/v-7/P/hats". Without a
// manifest the version is 0.
std::string QFAssetBundles::GetBundleURL(const std::string& bundleName) {
    const QFNetSettings* settings = QFNetSettings::Instance();
    return fmt::format("{}/v-{}/{}/{}", settings ? settings->AssetBundleServer() : std::string(),
                       Manifest() ? Manifest()->buildVersion : 0, QFNetSettings::Platform().value_or(""), bundleName);
}

void QFAssetBundles::KeepBundleLoaded(const std::string& name, std::shared_ptr<ContentBundle> bundle) {
    auto& loaded = Bundles().loadedBundles;
    if (!loaded) loaded.emplace();
    // An older bundle of the same name is let go; the same one again changes nothing.
    loaded->Set(name, std::move(bundle));
}

bool QFAssetBundles::IsBundleLoaded(const std::string& name) {
    return Bundles().loadedBundles && Bundles().loadedBundles->Contains(name);
}

// Only the table's reference goes; the bytes live on while anyone else holds the bundle.
void QFAssetBundles::UnloadBundle(const std::string& name, bool) {
    if (Bundles().loadedBundles) Bundles().loadedBundles->Erase(name);
}

void QFAssetBundles::UnloadAllBundles(bool) {
    if (Bundles().loadedBundles) Bundles().loadedBundles->Clear();
}

bool QFAssetBundles::HasLatestVersionCached(const std::string& name) {
    return Manifest() && Manifest()->Contains(name) && HasLatestVersionCached(Manifest()->Find(name));
}

// The file name carries the hash, so finding the file is enough to know the version.
bool QFAssetBundles::HasLatestVersionCached(const ManifestEntry& entry) {
    const std::string file = CachedFile(entry);
    return !file.empty() && fs::exists(file);
}

// The list is taken by value, so the names are appended to a copy and the caller must use the
// result.
std::vector<std::string> QFAssetBundles::GetAllBundles(std::vector<std::string> fillList) {
    if (Manifest() && Manifest()->bundles)
        for (const auto& e : *Manifest()->bundles) fillList.push_back(e.bundle);
    return fillList;
}

std::vector<std::string> QFAssetBundles::GetAllBundlesToUpdate(std::vector<std::string> fillList) {
    if (Manifest() && Manifest()->bundles)
        for (const auto& e : *Manifest()->bundles)
            if (!HasLatestVersionCached(e)) fillList.push_back(e.bundle);
    return fillList;
}

engine::DateTime QFAssetBundles::GetBundleBuildDate(const std::string& bundle) {
    return Manifest() && Manifest()->Contains(bundle) ? Manifest()->Find(bundle).buildTime : engine::DateTime::Min();
}

// Callbacks still waiting are discarded without being called.
void QFAssetBundles::Reset() {
    Bundles() = BundleState{};
}

}  // namespace Quillfen::Networking::AssetBundles
