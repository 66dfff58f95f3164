// Synced values: what a write tracks and keeps, and the server round of saves, loads and conflicts.
#include "backend/prefs_porter.hpp"
#include "backend/qf_user_data.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "engine/core/log.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::UserData;
using backend_test::LoopbackBackend;
using backend_test::Settings;
using engine::Preferences;
using UserIdentification::QFUserID;

namespace {

/// The reply data as the backend sends it: JSON text inside a JSON string.
std::string Quoted(const std::string& json) {
    std::string quoted = "\"";
    for (char c : json) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + "\"";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class SyncedValues : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        QFUserID::Reset();
        QFUserData::Reset();
    }
    void TearDown() override {
        QFUserData::Reset();
        QFUserID::Reset();
        BackendTest::TearDown();
    }
    /// A backend that knows the player as "u1" and answers the synced values with `userData`.
    void StartBackend(std::string settingsExtra = "") {
        backend_ = std::make_unique<LoopbackBackend>([this](const backend_test::RawRequest& r) {
            if (r.Path() == "/userdata") {
                std::lock_guard lock(replyMutex_);
                return Contains(r.body, "QFRequestUserDataLoad") ? loadData_ : userData_;
            }
            return LoopbackBackend::Envelope(Quoted(R"({"userId":"u1","name":"Pip"})"));
        });
        std::string settings = Settings(backend_->Url());
        if (!settingsExtra.empty()) settings.insert(settings.size() - 1, "," + settingsExtra);
        UseSettings(settings);
        std::optional<bool> found;
        QFUserID::Initialize(QFUserID::InitMode::RecoverOnly, [&](bool ok) { found = ok; });
        ASSERT_TRUE(PumpUntil([&] { return found.has_value(); }));
        ASSERT_NE(QFUserID::CurrentUser(), nullptr);
    }
    /// What saves are answered with.
    void ReplyWith(std::string raw) {
        std::lock_guard lock(replyMutex_);
        userData_ = std::move(raw);
    }
    void LoadReplyWith(std::string raw) {
        std::lock_guard lock(replyMutex_);
        loadData_ = std::move(raw);
    }
    std::vector<backend_test::RawRequest> UserDataRequests() {
        std::vector<backend_test::RawRequest> sent;
        for (auto& r : backend_->Requests())
            if (r.Path() == "/userdata") sent.push_back(r);
        return sent;
    }
    std::vector<bool> saves, loads;
    void CountResults() {
        Listen(QFUserData::onServerSaveComplete(), [this](bool ok) { saves.push_back(ok); });
        Listen(QFUserData::onServerLoadComplete(), [this](bool ok) { loads.push_back(ok); });
    }

    std::unique_ptr<LoopbackBackend> backend_;
    std::mutex replyMutex_;
    std::string userData_ = LoopbackBackend::Envelope(Quoted(R"({"serverVersion":1})"));
    std::string loadData_ = userData_;
};

TEST_F(SyncedValues, WritesAreTrackedOnceAndOutliveTheRun) {
    QFUserData::SetInt("gems", 5);
    QFUserData::SetString("gems", "five");  // a key changes kind: the pending int goes
    QFUserData::SetInt("keys", 2);
    EXPECT_EQ(QFUserData::PendingChangesCount(), 2);
    QFUserData::Save();
    const int afterSave = QFUserData::PendingChangesCount();
    QFUserData::SetInt("keys", 2);  // the value it already holds
    EXPECT_EQ(QFUserData::PendingChangesCount(), afterSave);

    QFUserData::SetInt(std::string(64, 'k'), 1);
    EXPECT_TRUE(QFUserData::HasKey(std::string(64, 'k')));
    QFUserData::SetInt(std::string(65, 'k'), 1);
    EXPECT_FALSE(QFUserData::HasKey(std::string(65, 'k')));
    EXPECT_FALSE(Preferences::Has(std::string(65, 'k')));

    QFUserData::SetLong("big", 9'000'000'000);
    QFUserData::SetBool("sound", true);
    QFUserData::SetStringArray("names", {"Pip", "", "Bo"}, ',');
    const engine::DateTime when(2026, 3, 2, 15, 0, 0, engine::DateKind::Utc);
    QFUserData::SetDateTime("when", when);
    QFUserData::Save();

    // A new run reads back what this one left.
    QFUserData::Reset();
    EXPECT_EQ(QFUserData::GetLong("big"), 9'000'000'000);
    EXPECT_EQ(QFUserData::GetLong("gems", 7), 7);  // "five" is no number
    EXPECT_TRUE(QFUserData::GetBool("sound"));
    EXPECT_EQ(QFUserData::GetStringArray("names", ','), (std::vector<std::string>{"Pip", "", "Bo"}));
    EXPECT_EQ(QFUserData::GetStringArray("absent", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(QFUserData::GetDateTime("when").ToUniversal().Ticks(), when.Ticks());
    EXPECT_TRUE(QFUserData::HasKey("gems"));
    EXPECT_TRUE(QFUserData::HasKey(QFUserData::LAST_APP_VERSION_KEY));
    EXPECT_EQ(QFUserData::ClientDataVersion(), -1);  // never saved to a server
    EXPECT_GE(QFUserData::PendingChangesCount(), 7);
}

TEST_F(SyncedValues, DeletionsAreKeptUntilTheServerHearsOfThem) {
    QFUserData::SetInt("old", 1);
    QFUserData::SetInt("gems", 1);
    QFUserData::DeleteKey("old");
    QFUserData::DeleteKey("never-written");
    EXPECT_FALSE(QFUserData::HasKey("old"));
    EXPECT_FALSE(Preferences::Has("old"));
    Preferences::SetString("game-only", "kept");
    QFUserData::DeleteAll(false);
    // An earlier deletion stays beside the tracked keys that went now.
    QFUserData::Reset();
    QFRequestUserDataChanges pending;
    ASSERT_TRUE(FromJson(Preferences::GetString(QFUserData::PENDING_CHANGES_PREF), pending));
    EXPECT_NE(std::find(pending.deleteKeys->begin(), pending.deleteKeys->end(), "old"), pending.deleteKeys->end());
    EXPECT_NE(std::find(pending.deleteKeys->begin(), pending.deleteKeys->end(), "gems"), pending.deleteKeys->end());
    EXPECT_FALSE(Preferences::Has("gems"));
    EXPECT_EQ(Preferences::GetString("game-only"), "kept");
    QFUserData::DeleteAll(true);
    EXPECT_FALSE(Preferences::Has("game-only"));
}

TEST_F(SyncedValues, DeferredWritesReachThePreferencesAtSave) {
    UseSettings(R"({"server":{"production":"","staging":""},"deferPrefSaves":true})");
    QFUserData::SetInt("gems", 4);
    EXPECT_EQ(QFUserData::GetInt("gems"), 4);
    EXPECT_FALSE(Preferences::Has("gems"));
    QFUserData::Save();
    EXPECT_EQ(Preferences::GetInt("gems"), 4);
}

TEST_F(SyncedValues, APorterAdoptsAnExistingPreference) {
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetString("name", "Pip");
    PrefsPorter::RecoverPreferenceKey<int32_t>("level");
    PrefsPorter::RecoverPreferenceKey<float>("volume");
    PrefsPorter::RecoverPreferenceKey<std::string>("name");
    PrefsPorter::RecoverPreferenceKey<bool>("absent");
    EXPECT_TRUE(QFUserData::HasKey("level"));
    EXPECT_FALSE(QFUserData::HasKey("absent"));
    const QFUserDataCollection local = QFUserData::HarvestLocalData();
    EXPECT_EQ(local.GetInt("level", 0), 3);
    EXPECT_EQ(local.GetFloat("volume", 0), 0.5f);
    EXPECT_EQ(local.GetString("name", ""), "Pip");
    EXPECT_EQ(QFUserData::PendingChangesCount(), 3);
}

TEST_F(SyncedValues, WithoutAResolverNothingGoesToTheServer) {
    DataAssets::Override("QFNet_LogSettings", R"({"defaultLogMode":2})");
    QFNetLogSettings::Reload();
    StartBackend(R"("autoLoadUserData":true)");
    CountResults();
    QFUserID::Reset();
    Preferences::Delete(QFUserID::GENERIC_ID_PREFS_KEY);  // found again by the device this time
    std::vector<std::string> errors, all;
    auto previous = engine::Log::SetListener([&](const engine::LogLine& l) {
        all.push_back(l.text);
        if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
    });
    QFUserData::InitializeServerBits();
    std::optional<bool> found;
    QFUserID::Initialize(QFUserID::InitMode::RecoverOnly, [&](bool ok) { found = ok; });
    ASSERT_TRUE(PumpUntil([&] { return found.has_value(); }));
    QFUserData::SetInt("gems", 3);
    QFUserData::SaveToServer(false);
    engine::Log::SetListener(std::move(previous));

    EXPECT_EQ(loads, (std::vector<bool>{false}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(Contains(errors[0], "Unable to process LoadFromServer until conflictResolver is specified."));
    EXPECT_TRUE(Contains(errors[1], "Save opperation has been applied locally only."));
    EXPECT_TRUE(UserDataRequests().empty());
    // Even a verbose log never shows the device id, the one key that recovers the account.
    const std::string device = QFUserID::DeviceIdentifier().id.value_or("");
    ASSERT_FALSE(device.empty());
    for (const auto& line : all) EXPECT_FALSE(Contains(line, device)) << line;
    EXPECT_EQ(Preferences::GetInt("gems"), 3);
    EXPECT_GE(QFUserData::PendingChangesCount(), 1);
}

TEST_F(SyncedValues, ASaveSendsThePendingSetAndTakesTheNewVersion) {
    StartBackend();
    CountResults();
    QFUserData::conflictResolver = [](auto&, auto&, auto) { FAIL() << "no conflict expected"; };
    QFUserData::SetInt("gems", 6);
    ReplyWith(LoopbackBackend::Envelope(Quoted(R"({"serverData":null,"serverVersion":4})")));
    QFUserData::SaveToServer(false);
    EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Saving);
    EXPECT_FALSE(Preferences::GetString(ServerSave::SAVE_IN_PROGRESS_PREF).empty());
    EXPECT_EQ(QFUserData::PendingChangesCount(), 0);
    ASSERT_TRUE(PumpUntil([&] { return !saves.empty(); }));

    EXPECT_EQ(saves, (std::vector<bool>{true}));
    EXPECT_EQ(QFUserData::ClientDataVersion(), 4);
    EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Idle);
    EXPECT_TRUE(Preferences::GetString(ServerSave::SAVE_IN_PROGRESS_PREF).empty());
    const auto sent = UserDataRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Contains(
        sent[0].body,
        R"("body":{"$type":"Quillfen.Networking.UserData.QFRequestUserDataChanges, QFNetShared","changes":{"$type":"Quillfen.Networking.UserData.QFUserDataCollection, QFNetShared","integers":{"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]], mscorlib","gems":6},)"));
    EXPECT_TRUE(Contains(sent[0].body, R"("fullReplace":false,"clientVersion":-1})"));
}

TEST_F(SyncedValues, AFailedSaveKeepsItsChangesForTheNextOne) {
    StartBackend();
    CountResults();
    QFUserData::conflictResolver = [](auto&, auto&, auto) {};
    const std::string replies[] = {
        LoopbackBackend::Http(500, "{}"), LoopbackBackend::Http(200, "{\"responseData\":"),  // cut off
        LoopbackBackend::Envelope(Quoted("[1,2]")),                                          // not a reply of this kind
    };
    int round = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(round);
        ReplyWith(reply);
        QFUserData::SetInt("gems", 10 + round);
        QFUserData::SaveToServer(false);
        ASSERT_TRUE(PumpUntil([&] { return int(saves.size()) == round + 1; }));
        RunFrames(3);
        EXPECT_EQ(int(saves.size()), round + 1);  // once
        EXPECT_FALSE(saves.back());
        EXPECT_EQ(QFUserData::ClientDataVersion(), -1);
        EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Idle);
        QFRequestUserDataChanges pending;
        ASSERT_TRUE(FromJson(Preferences::GetString(QFUserData::PENDING_CHANGES_PREF), pending));
        EXPECT_EQ(pending.changes->GetInt("gems", 0), 10 + round);
        EXPECT_TRUE(Preferences::GetString(ServerSave::SAVE_IN_PROGRESS_PREF).empty());
        ++round;
    }
}

TEST_F(SyncedValues, AConflictSettledRemoteReplacesTheLocalValues) {
    StartBackend();
    CountResults();
    int asked = 0;
    QFUserData::conflictResolver = [&](const QFUserDataCollection& local, const QFUserDataCollection& remote,
                                       QFUserData::ConflictResolutionCallback choose) {
        ++asked;
        EXPECT_EQ(local.GetInt("gems", 0), 50);
        EXPECT_EQ(remote.GetInt("gems", 0), 9);
        choose(ConflictResolutionType::Remote);
    };
    std::vector<std::string> changedKeys;
    const int listener = QFUserData::AddKeyChangeListener([&](const auto& keys) { changedKeys = keys; });
    QFUserData::SetInt("gems", 50);
    QFUserData::SetInt("localOnly", 1);
    ReplyWith(LoopbackBackend::Envelope(Quoted(
        R"({"serverData":{"integers":{"gems":9},"strings":{"QFUserData_LastSavedDeviceID":"another"}},"serverVersion":7})")));
    QFUserData::SaveToServer(false);
    ASSERT_TRUE(PumpUntil([&] { return !saves.empty(); }));
    QFUserData::RemoveKeyChangeListener(listener);

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(saves, (std::vector<bool>{false}));
    EXPECT_EQ(QFUserData::GetInt("gems"), 9);
    EXPECT_FALSE(QFUserData::HasKey("localOnly"));
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"gems", QFUserData::LAST_DEVICE_ID_KEY}));
    EXPECT_EQ(QFUserData::ClientDataVersion(), 7);
    EXPECT_EQ(QFUserData::ConflictVersion(), QFUserData::NO_CONFLICT_VERSION);
    // The discarded values are not sent again with the next save.
    EXPECT_TRUE(Preferences::GetString(ServerSave::SAVE_IN_PROGRESS_PREF).empty());
    ReplyWith(LoopbackBackend::Envelope(Quoted(R"({"serverVersion":8})")));
    QFUserData::SetInt("keys", 1);
    QFUserData::SaveToServer(false);
    ASSERT_TRUE(PumpUntil([&] { return saves.size() == 2; }));
    const auto sent = UserDataRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(Contains(sent[1].body, "\"gems\":50"));
    EXPECT_FALSE(Contains(sent[1].body, "localOnly"));
    EXPECT_EQ(QFUserData::ClientDataVersion(), 8);
}

TEST_F(SyncedValues, LoadsCompareVersions) {
    StartBackend();
    CountResults();
    int asked = 0;
    QFUserData::conflictResolver = [&](auto&, auto&, auto) { ++asked; };
    Preferences::SetInt(QFUserData::DATA_VERSION_PREF, 3);
    QFUserData::SetInt("gems", 5);

    // The same version, or none on the server: no conflict, and the server's values are ignored.
    for (int version : {3, 0}) {
        LoadReplyWith(LoopbackBackend::Envelope(
            Quoted(R"({"serverData":{"integers":{"gems":1}},"serverVersion":)" + std::to_string(version) + "}")));
        QFUserData::LoadFromServer();
        EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Loading);
        ASSERT_TRUE(PumpUntil([&] { return loads.size() == size_t(version == 3 ? 1 : 2); }));
        EXPECT_TRUE(loads.back());
        EXPECT_EQ(QFUserData::GetInt("gems"), 5);
    }
    EXPECT_TRUE(Contains(
        UserDataRequests()[0].body,
        R"("body":{"$type":"Quillfen.Networking.UserData.QFRequestUserDataLoad, QFNetShared","clientVersion":3,"specificKeys":null})"));

    // One version ahead, saved by this very device: settled with the local values, nobody asked.
    const std::string device = QFUserID::DeviceIdentifier().id.value_or("");
    ReplyWith(LoopbackBackend::Envelope(Quoted(R"({"serverVersion":5})")));
    LoadReplyWith(LoopbackBackend::Envelope(Quoted(R"({"serverData":{"strings":{"QFUserData_LastSavedDeviceID":")" +
                                                   device + R"("}},"serverVersion":4})")));
    QFUserData::LoadFromServer();
    ASSERT_TRUE(PumpUntil([&] { return loads.size() == 3; }));
    EXPECT_TRUE(loads.back());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Saving);
    ASSERT_TRUE(PumpUntil([&] { return !saves.empty(); }));
    EXPECT_TRUE(Contains(UserDataRequests().back().body, R"("fullReplace":true,"clientVersion":3})"));

    // Further ahead: the resolver is asked, and a cancel brings the store back to rest.
    LoadReplyWith(LoopbackBackend::Envelope(Quoted(R"({"serverData":{},"serverVersion":9})")));
    QFUserData::LoadFromServer();
    ASSERT_TRUE(PumpUntil([&] { return asked == 1; }));
    EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::ResolvingConflict);
    EXPECT_EQ(QFUserData::ConflictVersion(), 9);
    QFUserData::CancelCurrentConflict();
    EXPECT_EQ(QFUserData::CurrentState(), QFUserData::State::Idle);
    EXPECT_EQ(QFUserData::ConflictVersion(), QFUserData::NO_CONFLICT_VERSION);
}
