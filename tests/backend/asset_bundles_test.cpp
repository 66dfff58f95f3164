// Content packs: the manifest, its cache, and bundle downloads checked against their checksum.
#include <filesystem>

#include "backend/asset_bundles.hpp"
#include "backend_fixture.hpp"
#include "engine/storage/data_folder.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::AssetBundles;
using backend_test::LoopbackBackend;

namespace fs = std::filesystem;

namespace {
// Production and staging get the same address, so the client reaches the loopback server whichever
// it picks. The bundle host is a separate argument because bundles have their own server setting.
std::string BundleSettings(const std::string& backend, const std::string& host) {
    return R"({"server":{"production":")" + backend + R"(","staging":")" + backend +
           R"("},"assetBundleServer":{"production":")" + host + R"(","staging":")" + host + R"("},"compression":0})";
}
// Serves both as the body of the shops download and as the input of its checksum in the manifest,
// so the two agree.
const std::vector<uint8_t> SHOPS = {'s', 'h', 'o', 'p', 's'};
}  // namespace

// Gives the tests a data folder named after the process id, so that parallel runs do not share
// one. It is wiped before use as well as afterwards, in case an earlier process with the same id
// left it behind.
class Bundles : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        folder_ = fs::temp_directory_path() / ("knickets-bundles-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        ASSERT_TRUE(engine::DataFolder::Use(folder_.string()));
        QFAssetBundles::Reset();
    }
    void TearDown() override {
        QFAssetBundles::Reset();
        fs::remove_all(folder_);
        BackendTest::TearDown();
    }
    // The escapes leave a backslash before each quote, because the caller wraps the result in
    // quotes to make a JSON string that holds JSON. The checksum of shops is computed from its
    // bytes; cafe gets 1, which the served body does not match.
    std::string Manifest() const {
        return "{\\\"buildVersion\\\":42,\\\"bundles\\\":[{\\\"bundle\\\":\\\"shops\\\",\\\"hash\\\":\\\"00ff\\\","
               "\\\"crc\\\":" +
               std::to_string(QFAssetBundles::Crc32(SHOPS)) +
               ",\\\"buildTime\\\":\\\"2026-12-01T00:00:00Z\\\"},{\\\"bundle\\\":\\\"cafe\\\",\\\"hash\\\":"
               "\\\"abcd\\\",\\\"crc\\\":1}]}";
    }
    fs::path folder_;
};

TEST_F(Bundles, CallsDuringTheFetchAllHearTheOneAnswer) {
    bool online = true;
    LoopbackBackend backend([&](const backend_test::RawRequest& r) {
        // A bundle's path is made of the manifest's build version, the platform and the bundle's
        // name. Requests for other paths get the manifest.
        if (r.Path() == "/v-42/Android/shops")
            return LoopbackBackend::Http(200, std::string(SHOPS.begin(), SHOPS.end()));
        if (r.Path() == "/v-42/Android/cafe") return LoopbackBackend::Http(200, "corrupt");
        return online ? LoopbackBackend::Envelope("\"" + Manifest() + "\"") : LoopbackBackend::Http(503, "");
    });
    UseSettings(BundleSettings(backend.Url(), backend.Url()));
    std::vector<bool> answers;
    QFAssetBundles::Initialize([&](bool ok) { answers.push_back(ok); });
    QFAssetBundles::Initialize([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // The second Initialize arrived while the first was still fetching, so both callbacks share
    // one request.
    EXPECT_EQ(backend.Count(), 1);
    EXPECT_EQ(QFAssetBundles::GetBundleURL("shops"), backend.Url() + "/v-42/Android/shops");
    EXPECT_EQ(QFAssetBundles::GetAllBundlesToUpdate(), (std::vector<std::string>{"shops", "cafe"}));
    EXPECT_EQ(QFAssetBundles::GetBundleBuildDate("nowhere"), engine::DateTime::Min());

    auto shops = QFAssetBundles::CreateBundleTicket("shops");
    auto cafe = QFAssetBundles::CreateBundleTicket("cafe");
    ASSERT_TRUE(shops && cafe);
    // A name that is not in the manifest gives no ticket at all, while cafe gets one that fails
    // later, on loading.
    EXPECT_EQ(QFAssetBundles::CreateBundleTicket("missing"), nullptr);
    shops->Load();
    cafe->Load();
    ASSERT_TRUE(PumpUntil([&] { return shops->Done() && cafe->Done(); }));
    ASSERT_NE(shops->Bundle(), nullptr);
    EXPECT_EQ(shops->Bundle()->bytes, SHOPS);
    EXPECT_EQ(cafe->Bundle(), nullptr) << "a bad checksum loads nothing";
    EXPECT_TRUE(cafe->Error().has_value());
    EXPECT_TRUE(QFAssetBundles::IsBundleLoaded("shops"));
    EXPECT_FALSE(QFAssetBundles::IsBundleLoaded("cafe"));
    // A loaded bundle leaves the list; one that failed its checksum stays on it, to be fetched
    // again.
    EXPECT_EQ(QFAssetBundles::GetAllBundlesToUpdate(), (std::vector<std::string>{"cafe"}));

    // Offline at the next launch: the saved manifest still serves.
    QFAssetBundles::Reset();
    online = false;
    answers.clear();
    QFAssetBundles::Initialize([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    EXPECT_NE(QFAssetBundles::CreateBundleTicket("shops"), nullptr);
}

TEST_F(Bundles, MergeReplacesTheLastEntryOfAName) {
    // The name "a" stands here twice. The merge overwrites the second of them with hash 3, leaves
    // the first at hash 1, and appends "b" because it is new: three entries, not four.
    QFBundleManifest manifest;
    manifest.bundles = std::vector<ManifestEntry>{{{}, "a", "1", 0}, {{}, "a", "2", 0}};
    QFBundleManifest update;
    update.bundles = std::vector<ManifestEntry>{{{}, "a", "3", 0}, {{}, "b", "4", 0}};
    manifest.Merge(update);
    ASSERT_EQ(manifest.Length(), 3u);
    EXPECT_EQ((*manifest.bundles)[0].hash, "1");
    EXPECT_EQ((*manifest.bundles)[1].hash, "3");
    EXPECT_EQ((*manifest.bundles)[2].bundle, "b");
}
