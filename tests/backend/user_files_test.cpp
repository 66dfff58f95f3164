// User files: the checks before an upload, and the download cache on disk.
#include <filesystem>

#include "backend/user_files.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "engine/net/digest.hpp"
#include "engine/storage/data_folder.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::UserFiles;
using backend_test::LoopbackBackend;
using backend_test::Settings;
using UserIdentification::QFIdentifier;
using UserIdentification::UserDataSyncServiceIdType;

namespace fs = std::filesystem;

namespace {
QFUserFileItem Item(const std::string& owner, const std::string& name, int day = 1) {
    QFUserFileItem item;
    item.name = name;
    item.owner = QFIdentifier{UserDataSyncServiceIdType::User, owner, owner};
    item.uploadDate = engine::DateTime(2026, 12, day, 0, 0, 0, engine::DateKind::Utc);
    return item;
}
}  // namespace

class Files : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        folder_ = fs::temp_directory_path() / ("knickets-files-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        ASSERT_TRUE(engine::DataFolder::Use(folder_.string()));
        UserIdentification::QFUserID::Reset();
        QFUserFiles::Reset();
    }
    void TearDown() override {
        QFUserFiles::Reset();
        UserIdentification::QFUserID::Reset();
        fs::remove_all(folder_);
        BackendTest::TearDown();
    }
    void SignIn() {
        std::optional<bool> ok;
        UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOnly,
                                                 [&](bool r) { ok = r; });
        ASSERT_TRUE(PumpUntil([&] { return ok.has_value(); }));
    }
    fs::path Cached(const std::string& name) const { return folder_ / "QFNetCache" / name; }
    fs::path folder_;
};

TEST_F(Files, UploadsAreCheckedBeforeAnythingIsSent) {
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        return r.body.find("QFRequestUser") != std::string::npos ? LoopbackBackend::Envelope(R"("{\"userId\":\"me\"}")")
                                                                 : LoopbackBackend::Envelope("null");
    });
    UseSettings(Settings(backend.Url()));
    EXPECT_EQ(QFUserFiles::UploadData({1}, "a", UploadMode::ReplaceExisting, true, nullptr), -1) << "no user yet";
    SignIn();
    const int before = backend.Count();
    const std::vector<uint8_t> largest(1024 * 1024, 7), tooLarge(1024 * 1024 + 1, 7);
    const struct {
        std::vector<uint8_t> data;
        std::string name;
        bool sent;
    } cases[] = {
        {{1, 2}, "snow-globe_2", true}, {largest, "big", true},    {tooLarge, "big", false}, {{}, "empty", false},
        {{1}, "with space", false},     {{1}, "../escape", false}, {{1}, "dot.png", false},  {{1}, "", false},
    };
    int expected = before;
    for (const auto& c : cases) {
        std::optional<bool> result;
        const int id =
            QFUserFiles::UploadData(c.data, c.name, UploadMode::ErrorIfExists, false, [&](bool ok) { result = ok; });
        EXPECT_EQ(id >= 0, c.sent) << c.name;
        if (!c.sent) {
            EXPECT_EQ(result, false) << c.name;
        }
        expected += c.sent;
        ASSERT_TRUE(PumpUntil([&] { return backend.Count() == expected && QFNet::ActiveRequestCount() == 0; }));
    }
    EXPECT_NE(backend.Requests()[before].body.find(
                  R"("fileName":"snow-globe_2","base64Data":"AQI=","uploadMode":1,"fileMode":1)"),
              std::string::npos);
}

TEST_F(Files, AnUnchangedFileComesFromTheCache) {
    LoopbackBackend backend([](const auto&) {
        return LoopbackBackend::Envelope(R"("{\"base64Data\":\")" + engine::Digest::Base64Encode("picture") +
                                         R"(\",\"uploadDate\":\"2026-12-01T00:00:00Z\"}")");
    });
    UseSettings(Settings(backend.Url()));
    std::vector<std::string> got;
    auto keep = [&](const std::vector<uint8_t>* d) { got.push_back(d ? std::string(d->begin(), d->end()) : "null"); };
    EXPECT_GE(QFUserFiles::DownloadData(Item("42", "sticker"), keep), 0);
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 1; }));
    EXPECT_TRUE(fs::exists(Cached("42_sticker")));
    EXPECT_EQ(QFUserFiles::DownloadData(Item("42", "sticker"), keep), -1) << "served from the cache";
    EXPECT_EQ(got, (std::vector<std::string>{"picture", "picture"}));
    EXPECT_EQ(backend.Count(), 1);

    fs::remove(Cached("42_sticker"));
    EXPECT_GE(QFUserFiles::DownloadData(Item("42", "sticker"), keep), 0) << "a lost file is fetched again";
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 3; }));
    EXPECT_GE(QFUserFiles::DownloadData(Item("42", "sticker", 2), keep), 0) << "a newer upload is fetched again";
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 4; }));
}

TEST_F(Files, OnlyPlainFileNamesTouchTheDisk) {
    LoopbackBackend backend([](const auto&) {
        return LoopbackBackend::Envelope(R"("{\"base64Data\":\"eA==\",\"uploadDate\":\"2026-12-01T00:00:00Z\"}")");
    });
    UseSettings(Settings(backend.Url()));
    int answers = 0;
    for (const char* name : {"../../outside", "/etc/passwd", "a\\b"}) {
        QFUserFiles::DownloadData(Item("7", name), [&](const auto* d) { answers += d != nullptr; });
        ASSERT_TRUE(PumpUntil([&] { return QFNet::ActiveRequestCount() == 0; }));
    }
    EXPECT_EQ(answers, 3) << "the bytes still arrive";
    EXPECT_FALSE(fs::exists(folder_ / "outside"));
    EXPECT_EQ(engine::Preferences::GetString(QFUserFileCache::CACHE_TABLE_PREF, "{}"), "{}");
}

TEST_F(Files, ClearingOneOwnerLeavesTheOthers) {
    LoopbackBackend backend([](const auto&) {
        return LoopbackBackend::Envelope(R"("{\"base64Data\":\"eA==\",\"uploadDate\":\"2026-12-01T00:00:00Z\"}")");
    });
    UseSettings(Settings(backend.Url()));
    int done = 0;
    for (const char* owner : {"12", "123"}) QFUserFiles::DownloadData(Item(owner, "f"), [&](const auto*) { ++done; });
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    QFUserFiles::Cache().ClearCache(QFIdentifier{UserDataSyncServiceIdType::User, "", ""});
    QFUserFiles::Cache().ClearCache(QFIdentifier{UserDataSyncServiceIdType::User, "12", "12"});
    EXPECT_FALSE(fs::exists(Cached("12_f")));
    EXPECT_TRUE(fs::exists(Cached("123_f")));
}
