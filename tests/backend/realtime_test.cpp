// The realtime channel against a loopback TCP peer that the test drives line by line.
#include <sys/socket.h>

#include "backend/realtime_client.hpp"
#include "backend/user_id.hpp"
#include "backend_fixture.hpp"
#include "engine/core/time.hpp"
#include "support/loopback.hpp"

using namespace Quillfen::Networking;
using namespace Quillfen::Networking::Realtime;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {

constexpr const char* HELLO = R"({"$type":"QFNetShared.RealtimeMessages.RealtimeMessage, QFNetShared","userId":"me"})";
constexpr const char* PING =
    R"({"$type":"QFNetShared.RealtimeMessages.RealtimeMessageCommand, QFNetShared","userId":null,"command":"PING","data":null})";

/// Accepts one connection; what it receives is kept as text, and the test writes raw bytes back.
class TcpPeer {
public:
    TcpPeer() {
        listener_ = ListenOnLoopback(1, port_);
        thread_ = std::thread([this] {
            client_ = ::accept(listener_, nullptr, nullptr);
            char buffer[1024];
            ssize_t n;
            while (client_ >= 0 && (n = ::recv(client_, buffer, sizeof buffer, 0)) > 0) {
                std::lock_guard lock(mutex_);
                received_.append(buffer, size_t(n));
            }
        });
    }
    ~TcpPeer() {
        if (client_ >= 0) ::shutdown(client_, SHUT_RDWR);
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        if (client_ >= 0) ::close(client_);
    }
    int Port() const { return port_; }
    void Write(const std::string& bytes) { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    int listener_ = -1;
    std::atomic<int> client_{-1};
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string received_;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

class RealtimeChannel : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UserIdentification::QFUserID::Reset();
        identity_ = std::make_unique<LoopbackBackend>(
            [](const auto&) { return LoopbackBackend::Envelope(R"("{\"userId\":\"me\"}")"); });
        UseSettings(Settings(identity_->Url()));
        std::optional<bool> ok;
        UserIdentification::QFUserID::Initialize(UserIdentification::QFUserID::InitMode::RecoverOnly,
                                                 [&](bool r) { ok = r; });
        ASSERT_TRUE(PumpUntil([&] { return ok.has_value(); }));
    }
    void TearDown() override {
        UserIdentification::QFUserID::Reset();
        identity_.reset();
        BackendTest::TearDown();
    }
    /// Frames, with the channel's own update each frame, until the condition holds.
    bool Run(QFNetTcpClient& channel, const std::function<bool()>& done) {
        return PumpUntil([&] {
            channel.Update();
            return done();
        });
    }
    std::unique_ptr<LoopbackBackend> identity_;
};

TEST_F(RealtimeChannel, HelloEchoPingAndRooms) {
    TcpPeer peer;
    QFNetTcpClient channel("127.0.0.1", peer.Port());
    int ready = 0;
    std::vector<std::string> raw;
    channel.onConnectionReady().Add([&] { ++ready; });
    channel.onRawMessageRecieved().Add([&](const std::string& line) { raw.push_back(line); });
    ASSERT_TRUE(Run(channel, [&] { return Has(peer.Received(), "\r\n"); }));
    EXPECT_EQ(peer.Received(), std::string(HELLO) + "\r\n");

    // Before the echo nothing is answered, not even a ping.
    peer.Write(std::string(PING) + "\r\n");
    peer.Write(R"({"$type":"QFNetShared.RealtimeMessages.RealtimeMessage, QFNetShared","userId":"someone"})"
               "\r\n");
    RunFrames(5);
    for (int i = 0; i < 5; ++i) channel.Update();
    EXPECT_FALSE(channel.Ready());

    peer.Write(std::string(HELLO) + "\r\n");
    ASSERT_TRUE(Run(channel, [&] { return channel.Ready(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(Has(peer.Received(), "PONG"));

    // A ping split over two writes is answered once its line is whole.
    const std::string ping = std::string(PING) + "\r\n";
    peer.Write(ping.substr(0, 20));
    RunFrames(3);
    channel.Update();
    peer.Write(ping.substr(20) + "not json\r\n");
    ASSERT_TRUE(Run(channel, [&] { return Has(peer.Received(), "PONG"); }));
    EXPECT_TRUE(Has(peer.Received(), R"("userId":"me","command":"PONG","data":null})"
                                     "\r\n"));
    EXPECT_EQ(raw, (std::vector<std::string>{PING, "not json"}));

    channel.JoinRoom("my room", "team race");
    channel.JoinRoom("", "ignored");
    ASSERT_TRUE(Run(channel, [&] { return Has(peer.Received(), "JOIN"); }));
    EXPECT_TRUE(Has(peer.Received(), R"("command":"JOIN","data":"my_room team_race"})"));
    channel.Close();
    channel.Close();
    RunFrames(3);
    EXPECT_TRUE(Has(peer.Received(), "DISCONNECT"));
    const std::string sent = peer.Received();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\n'), 4) << "hello, pong, join, disconnect and nothing else";
}

TEST_F(RealtimeChannel, ARateLimiterQueuesWhatHasNoToken) {
    // Long enough that connecting never earns a token, however many frames a busy machine spins
    // while the hello travels (each is 1/60 s of the engine's real time).
    constexpr float SECONDS_PER_TOKEN = 100000.f;
    TcpPeer peer;
    QFNetTcpClient channel("127.0.0.1", peer.Port(), std::make_unique<RateLimiter>(3, SECONDS_PER_TOKEN));
    ASSERT_TRUE(Run(channel, [&] { return Has(peer.Received(), "\r\n"); }));  // the hello took one token
    EXPECT_TRUE(channel.SendRawMessage("one", true));
    EXPECT_TRUE(channel.SendRawMessage("two\r\n", true));
    EXPECT_FALSE(channel.SendRawMessage("three", true));
    RunFrames(5);
    channel.Update();
    EXPECT_FALSE(Has(peer.Received(), "three"));
    // One token's worth of real time, without drawing a day of frames.
    for (int i = 0; i <= int(SECONDS_PER_TOKEN * 60); ++i) engine::Time::BeginFrame();
    ASSERT_TRUE(Run(channel, [&] { return Has(peer.Received(), "three\r\n"); }));
    EXPECT_TRUE(Has(peer.Received(), "one\r\ntwo\r\nthree\r\n"));
}
