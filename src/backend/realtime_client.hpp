#pragma once
// The realtime channel: one TCP connection carrying a JSON message per line both ways. The client
// says hello with its user id, is ready once the server echoes it, answers pings, and hands every
// other message to the handler of its type. Sends pass a rate limiter and queue while it is empty.
// The owner calls Update once a frame; every handler runs there, on the main thread.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/shared/realtime_messages.hpp"
#include "engine/core/signal.hpp"

namespace engine {
class TcpClient;
}

namespace Quillfen::Networking::Realtime {

using QFNetShared::RealtimeMessages::RealtimeMessage;

class IRateLimiter {
public:
    virtual ~IRateLimiter() = default;
    virtual bool HasTokens() = 0;
    virtual void ConsumeTokens(int count) = 0;
};

class UnlimitedRate : public IRateLimiter {
public:
    bool HasTokens() override { return true; }
    void ConsumeTokens(int) override {}
};

/// A token bucket over the engine's real time; it starts full.
class RateLimiter : public IRateLimiter {
public:
    RateLimiter(int tokenCount, float secondsPerToken);
    bool HasTokens() override;
    void ConsumeTokens(int count) override { tokenCount_ -= count; }

private:
    int maxTokens_;
    int tokenCount_;
    float secondsPerToken_;
    double lastTokenTime_;
};

class QFNetTcpClient {
public:
    using RawMessageDelegate = std::function<void(const std::string&)>;
    using RealtimeMessageDelegate = std::function<void(const RealtimeMessage&)>;
    static constexpr int BUFFER_SIZE = 1024;

    QFNetTcpClient(std::string host, int port, std::unique_ptr<IRateLimiter> rateLimiter = nullptr);
    virtual ~QFNetTcpClient();
    QFNetTcpClient(const QFNetTcpClient&) = delete;
    QFNetTcpClient& operator=(const QFNetTcpClient&) = delete;

    void Reconnect();
    void JoinRoom(const std::string& room, const std::string& type);
    void LeaveRoom();
    void SendMessage(RealtimeMessage& message);
    bool SendRawMessage(std::string text, bool flushOnSend);
    void SendRawMessage(const std::vector<std::string>& texts);
    /// By the message's type name; the command type keeps its own handler.
    void SetMessageHandler(const std::string& typeName, RealtimeMessageDelegate handler);

    virtual void Update();
    virtual void Close();
    virtual void Dispose();

    bool Connected() const;
    bool Ready() const { return ready_; }
    engine::Signal<const std::string&>& onRawMessageRecieved() { return rawMessage_; }
    engine::Signal<>& onConnectionReady() { return connectionReady_; }

private:
    void HandleServerCommands(const RealtimeMessage& message);
    void ProcessLine(const std::string& line);

    std::string host_;
    int port_;
    std::unique_ptr<IRateLimiter> rateLimiter_;
    std::unique_ptr<engine::TcpClient> tcpClient_;
    std::map<std::string, RealtimeMessageDelegate> messageHandlers_;
    std::deque<std::string> messageQueue_;
    std::vector<std::string> incomingMessages_;  // whole lines, waiting for Update
    engine::Signal<const std::string&> rawMessage_;
    engine::Signal<> connectionReady_;
    bool closed_ = false;
    bool ready_ = false;
};

}  // namespace Quillfen::Networking::Realtime
