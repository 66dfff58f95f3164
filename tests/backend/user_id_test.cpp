// Finding the player's account again, or making one, against a loopback backend.
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "engine/device/device_id.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::UserIdentification;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {

bool Has(const std::string& body, const std::string& part) {
    return body.find(part) != std::string::npos;
}

/// A payload as the backend sends it: JSON text inside a JSON string.
std::string Payload(const std::string& json) {
    std::string quoted = "\"";
    for (char c : json) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return LoopbackBackend::Envelope(quoted + "\"");
}

std::string User(const std::string& id) {
    return Payload(R"({"userId":")" + id + R"(","name":"Pip","teamId":null})");
}

}  // namespace

class Identity : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        QFUserID::Reset();
    }
    void TearDown() override {
        QFUserID::Reset();
        BackendTest::TearDown();
    }
    std::optional<bool> result;
    SuccessFailDelegate Record() {
        return [this](bool ok) { result = ok; };
    }
};

TEST_F(Identity, AFirstRunMakesAUserThatOwnsTheDevice) {
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        if (Has(r.body, R"("action":1)")) return User("new-1");
        return LoopbackBackend::Envelope("null");  // nobody knows this device yet
    });
    UseSettings(Settings(backend.Url()));
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));

    EXPECT_TRUE(*result);
    ASSERT_NE(QFUserID::CurrentUser(), nullptr);
    EXPECT_EQ(QFUserID::CurrentUser()->userId, "new-1");
    EXPECT_EQ(engine::Preferences::GetString("QFNet_UserID"), "new-1");
    const auto sent = backend.Requests();
    ASSERT_EQ(sent.size(), 2u);
    const std::string device = engine::DeviceId::Get();
    EXPECT_EQ(
        sent[0].body,
        R"({"$type":"Quillfen.Networking.QFNetMessage, QFNetShared","body":{"$type":"Quillfen.Networking.UserIdentification.QFRequestUser, QFNetShared","action":5,"idType":0,"identifier":{"$type":"Quillfen.Networking.UserIdentification.QFIdentifier, QFNetShared","type":3,"id":")" +
            device + R"(","userId":null},"user":null}})");
    EXPECT_TRUE(Has(sent[1].body, R"("action":1,"idType":0,"identifier":{)"));
    EXPECT_TRUE(Has(sent[1].body, device));
    // Later requests name the user.
    EXPECT_EQ(sent[1].Header("UserId"), "");
}

TEST_F(Identity, RestrictedTrackingMakesAUserWithoutTheDevice) {
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        return Has(r.body, R"("action":0)") ? User("anon") : LoopbackBackend::Envelope("null");
    });
    UseSettings(Settings(backend.Url()));
    QFNet::SetRestrictedTracking(true);
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(Has(backend.Requests().at(1).body, R"("action":0,"idType":0,"identifier":null,"user":null)"));
}

TEST_F(Identity, AnUnknownCachedIdFallsBackToTheDevice) {
    engine::Preferences::SetString("QFNet_UserID", "stale");
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        return Has(r.body, R"("type":3)") ? User("device-owner") : LoopbackBackend::Envelope("null");
    });
    UseSettings(Settings(backend.Url()));
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(Has(backend.Requests().at(0).body, R"("type":4,"id":"stale")"));
    EXPECT_EQ(engine::Preferences::GetString("QFNet_UserID"), "device-owner");
}

TEST_F(Identity, FailuresEndTheChainWithoutMakingAnAccount) {
    const struct {
        const char* what;
        QFUserID::InitMode mode;
        std::string reply;
        size_t requests;
    } cases[] = {
        {"recover only", QFUserID::InitMode::RecoverOnly, LoopbackBackend::Envelope("null"), 1},
        {"server error", QFUserID::InitMode::RecoverOrCreateNew, LoopbackBackend::Http(500, ""), 1},
        {"not a user", QFUserID::InitMode::RecoverOrCreateNew, LoopbackBackend::Envelope(R"("[1,2]")"), 1},
        {"a number", QFUserID::InitMode::RecoverOrCreateNew, LoopbackBackend::Envelope(R"("5")"), 1},
        {"cut off", QFUserID::InitMode::RecoverOrCreateNew, LoopbackBackend::Envelope(R"("{\"userId\":")"), 1},
    };
    for (const auto& c : cases) {
        QFUserID::Reset();
        result.reset();
        LoopbackBackend backend([&](const auto&) { return c.reply; });
        UseSettings(Settings(backend.Url()));
        int sets = 0;
        const int listener = QFUserID::onUserSet().Add([&](const QFUser* u) { sets += u ? 100 : 1; });
        struct Unlisten {
            int id;
            ~Unlisten() { QFUserID::onUserSet().Remove(id); }
        } unlisten{listener};
        QFUserID::Initialize(c.mode, Record());
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); })) << c.what;
        RunFrames(3);
        EXPECT_FALSE(*result) << c.what;
        EXPECT_EQ(QFUserID::CurrentUser(), nullptr) << c.what;
        EXPECT_FALSE(QFUserID::Initializing()) << c.what;
        EXPECT_EQ(sets, 1) << c.what;
        EXPECT_EQ(backend.Requests().size(), c.requests) << c.what;
        EXPECT_FALSE(engine::Preferences::Has("QFNet_UserID")) << c.what;
    }
}

TEST_F(Identity, ASecondInitializeWhileRunningIsRefused) {
    LoopbackBackend backend([](const auto&) { return User("u1"); });
    UseSettings(Settings(backend.Url()));
    std::optional<bool> second;
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, [&](bool ok) { second = ok; });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    RunFrames(3);
    EXPECT_TRUE(*result);
    EXPECT_FALSE(second.has_value());
}

TEST_F(Identity, AFailedStartIsRetriedWhenTheNetworkReturns) {
    engine::Preferences::SetString("QFNet_UserID", "u7");
    bool online = false;
    LoopbackBackend backend([&](const auto&) { return online ? User("u7") : LoopbackBackend::Http(503, ""); });
    UseSettings(Settings(backend.Url()));
    int calls = 0;
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, [&](bool ok) {
        ++calls;
        result = ok;
    });
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
    EXPECT_EQ(backend.Count(), 1) << "no device lookup after a failure";

    online = true;
    std::string announced;
    Listen(QFUserID::onUserSet(), [&](const QFUser* u) { announced = u ? *u->userId : "none"; });
    QFConnect::SetConnected(true);
    ASSERT_TRUE(PumpUntil([&] { return !announced.empty(); }));
    EXPECT_EQ(announced, "u7");
    EXPECT_EQ(calls, 1);
}

TEST_F(Identity, LinkingAnIdOfAnotherAccountMovesTheDeviceOnlyWhenTheBackendAgrees) {
    for (const bool agrees : {true, false}) {
        QFUserID::Reset();
        result.reset();
        LoopbackBackend backend([&](const backend_test::RawRequest& r) {
            if (Has(r.body, R"("action":7)")) return Payload(agrees ? "true" : "false");
            if (Has(r.body, R"("type":0,"id":"fb-9")")) return User("owner");
            return User("me");
        });
        UseSettings(Settings(backend.Url()));
        QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        result.reset();
        QFUserID::AuthenticatedWithThirdParty(UserDataSyncServiceIdType::Facebook, "fb-9", Record());
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, agrees);
        EXPECT_EQ(QFUserID::CurrentUser()->userId, agrees ? "owner" : "me");
    }
}

TEST_F(Identity, FacebookAnswersWithoutAUser) {
    LoopbackBackend backend([](const backend_test::RawRequest& r) {
        return Has(r.body, "QFRequestFacebookLink") ? LoopbackBackend::Envelope("null") : User("me");
    });
    UseSettings(Settings(backend.Url()));
    QFUserID::Initialize(QFUserID::InitMode::RecoverOrCreateNew, Record());
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    for (const bool disconnect : {true, false}) {
        result.reset();
        if (disconnect)
            QFUserID::DisconnectFacebook("fb", "token", Record());
        else
            QFUserID::ConnectFacebook("fb", "token", Record());
        ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, disconnect);
    }
}
