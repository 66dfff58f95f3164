#pragma once
// The manifest of downloadable content packs for the current content build.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend/shared/envelope.hpp"

namespace Quillfen::Networking::AssetBundles {

struct ManifestEntry {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.AssetBundles.ManifestEntry, QFNetShared";
    engine::DateTime buildTime;
    std::string bundle;  // its name, the last part of its download path
    std::string hash;    // 32 hex digits: the version key of the bundle cache
    int64_t crc = 0;     // unsigned 32-bit checksum
    template <class V>
    void Visit(V& v) {
        v("buildTime", buildTime);
        v("bundle", bundle);
        v("hash", hash);
        v("crc", crc);
    }
};

struct QFBundleManifest {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.AssetBundles.QFBundleManifest, QFNetShared";
    std::optional<std::vector<ManifestEntry>> bundles;
    int32_t buildVersion = 0;

    int Version() const { return buildVersion; }
    size_t Length() const { return bundles ? bundles->size() : 0; }
    /// The first entry of that name, or an empty one.
    ManifestEntry Find(const std::string& name) const {
        if (bundles)
            for (const auto& e : *bundles)
                if (e.bundle == name) return e;
        return {};
    }
    bool Contains(const std::string& name) const {
        if (bundles)
            for (const auto& e : *bundles)
                if (e.bundle == name) return true;
        return false;
    }
    /// Each entry of the other replaces the last one of its name here, or is added.
    void Merge(const QFBundleManifest& other) {
        if (!other.bundles) return;
        if (!bundles) bundles.emplace();
        for (const auto& entry : *other.bundles) {
            auto it = std::find_if(bundles->rbegin(), bundles->rend(),
                                   [&](const ManifestEntry& e) { return e.bundle == entry.bundle; });
            if (it != bundles->rend())
                *it = entry;
            else
                bundles->push_back(entry);
        }
    }
    template <class V>
    void Visit(V& v) {
        v("bundles", bundles);
        v("buildVersion", buildVersion);
    }
};

struct QFRequestBundleManifest : RequestRecord<QFRequestBundleManifest> {
    static constexpr const char* TYPE_NAME = "Quillfen.Networking.AssetBundles.QFRequestBundleManifest, QFNetShared";
    std::optional<std::string> platform;  // sent empty: the header names the platform
    template <class V>
    void Visit(V& v) {
        v("platform", platform);
    }
};

struct BundleErrors {
    static constexpr const char* NO_MANIFEST = "Unable to find appropriate manifest for requested version.";
};

}  // namespace Quillfen::Networking::AssetBundles
