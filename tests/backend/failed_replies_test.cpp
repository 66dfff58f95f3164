// Every way an answer can fail, against the services that keep what they hear: each calls back once
// and leaves every saved value as it was.
#include <map>

#include "backend/qf_config.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/net/compression.hpp"
#include "engine/net/http.hpp"
#include "tls_peer.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;
using engine::Preferences;
using UserIdentification::QFUserID;

namespace {

/// Every saved value as text, so two moments can be compared whole.
std::map<std::string, std::string> SavedValues() {
    std::map<std::string, std::string> values;
    for (const auto& key : Preferences::Keys()) {
        switch (*Preferences::KindOf(key)) {
            case engine::PreferenceKind::Int:
                values[key] = std::to_string(Preferences::GetInt(key));
                break;
            case engine::PreferenceKind::Float:
                values[key] = std::to_string(Preferences::GetFloat(key));
                break;
            case engine::PreferenceKind::Text:
                values[key] = Preferences::GetString(key);
                break;
        }
    }
    return values;
}

struct BadReply {
    const char* what;
    std::string raw;  // empty with `refused`: nobody listens
    bool refused = false;
    bool slow = false;  // answers after the time-out
};

}  // namespace

class FailedReplies : public BackendTest {
protected:
    /// The config a player's earlier run kept, as the game saves it.
    static void PlantCachedConfig() {
        Preferences::SetString("QFNet_Config_Data", R"({"version":2,"config":"{\"announcementID\":\"a1\"}"})");
        Preferences::SetString("QFNet_Config_Data_AppVersion", engine::DeviceFacts::Get().appVersion);
    }
    /// Starts the config and the player's identity against a server that fails them: each calls back once,
    /// no user is made, the cached config stands and every saved value stays as it was.
    void ExpectStartLearnsNothing(double seconds) {
        QFConfig::Reset();
        QFUserID::Reset();
        const auto before = SavedValues();
        int configCalls = 0, identityCalls = 0;
        std::optional<bool> identity;
        QFConfig::GetConfig([&](const QFConfig::ConfigData&) { ++configCalls; });
        QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, [&](bool ok) {
            ++identityCalls;
            identity = ok;
        });
        ASSERT_TRUE(PumpUntil([&] { return configCalls > 0 && identityCalls > 0; }, seconds));
        RunFrames(5);
        EXPECT_EQ(configCalls, 1);
        EXPECT_EQ(identityCalls, 1);
        EXPECT_FALSE(*identity);
        EXPECT_EQ(QFUserID::CurrentUser(), nullptr);
        EXPECT_EQ(QFConfig::Config().TryGetValue<std::string>("announcementID", ""), "a1");
        EXPECT_EQ(SavedValues(), before);
    }
    void TearDown() override {
        QFUserID::Reset();
        QFConfig::Reset();
        BackendTest::TearDown();
    }
};

TEST_F(FailedReplies, CallBackOnceAndChangeNothingSaved) {
    const std::string gzipped = [] {
        const auto bytes = engine::Compression::Gzip(std::string(R"({"serverTimestamp":5,"responseData":"1"})"));
        return std::string(bytes.begin(), bytes.end());
    }();
    const BadReply replies[] = {
        {"refused", "", true},
        {"time-out", LoopbackBackend::Envelope(R"("{\"userId\":\"late\"}")"), false, true},
        {"error status", LoopbackBackend::Http(500, R"({"Message":"Server on fire."})")},
        {"truncated", LoopbackBackend::Http(200, R"({"serverTimestamp":9,"responseData":"{\"us)")},
        {"truncated gzip", LoopbackBackend::Http(200, gzipped.substr(0, gzipped.size() / 2))},
        {"oversized", LoopbackBackend::Http(200, std::string(17 * 1024 * 1024, ' ') + R"({"responseData":"1"})")},
        {"malformed payload", LoopbackBackend::Envelope(R"("[1,2")")},
        {"payload of another kind", LoopbackBackend::Envelope(R"("\"text\"")")},
    };
    for (const auto& bad : replies) {
        SCOPED_TRACE(bad.what);
        LoopbackBackend backend([&](const auto&) {
            if (bad.slow) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            return bad.raw;
        });
        const std::string address =
            bad.refused ? "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) : backend.Url();
        UseSettings(Settings(address, 1, 1));
        PlantCachedConfig();
        ExpectStartLearnsNothing(6);
        QFNet::KillAllRequests();
        RunFrames(2);
    }
}

TEST_F(FailedReplies, ACertificateNobodyVouchesForIsRefusedBeforeAnythingIsSent) {
    const std::string envelope = LoopbackBackend::Envelope(R"("{\"userId\":\"stranger\"}")");
    backend_test::TlsPeer peer(envelope);
    ASSERT_NE(backend_test::AskWithoutChecking(peer.Port(), "POST /users HTTP/1.1\r\nHost: x\r\n\r\n").find("stranger"),
              std::string::npos)
        << "the peer answers a client that does not check";
    ASSERT_EQ(peer.Answered(), 1);

    // The transport names the trouble, and once.
    int transfers = 0;
    engine::HttpResponse refused;
    engine::Http::Post(peer.Url() + "/users", {}, {}, [&](const engine::HttpResponse& reply) {
        ++transfers;
        refused = reply;
    });
    ASSERT_TRUE(PumpUntil([&] { return transfers > 0; }, 6));
    RunFrames(5);
    EXPECT_EQ(transfers, 1);
    EXPECT_TRUE(refused.IsNetworkFailure());
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    // The game's own requests: each calls back once, finds no user, and keeps every saved value.
    UseSettings(Settings(peer.Url(), 1, 5));
    PlantCachedConfig();
    Preferences::SetString("QFNet_UserID", "known-player");
    ExpectStartLearnsNothing(8);
    EXPECT_EQ(peer.Answered(), 1) << "no request of the game got past the handshake";
}
