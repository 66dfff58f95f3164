/*
 * Drives one line-based TCP connection through a hello handshake, then routes each incoming line
 * to the handler registered for its type name. The socket's line callback only stores text; Update
 * first drains the send queue, then passes the stored lines to ProcessLine. Typed sends go through
 * SendMessage, which stamps the current user id, and on to SendRawMessage, which applies the rate
 * limiter. Reconnect clears ready_, and it turns true when the server returns our own user id.
 */
#include "backend/realtime_client.hpp"

#include <fmt/format.h>

#include "backend/net_log.hpp"
#include "backend/user_id.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/net/tcp_client.hpp"

namespace Quillfen::Networking::Realtime {

using QFNetShared::RealtimeMessages::RealtimeMessageCommand;

namespace {
constexpr const char* LINE_END = "\r\n";

std::optional<std::string> CurrentUserId() {
    const auto* user = UserIdentification::QFUserID::CurrentUser();
    return user ? user->userId : std::nullopt;
}

// JoinRoom puts one space between its two arguments, so spaces inside either must go: "main hall"
// and "chat" are sent as "main_hall chat".
std::string Underscored(std::string text) {
    for (char& c : text)
        if (c == ' ') c = '_';
    return text;
}

/// "QFNetShared.RealtimeMessages.RealtimeMessage, QFNetShared" gives "RealtimeMessage".
std::string ShortTypeName(const std::string& typeName) {
    const std::string full = typeName.substr(0, typeName.find(','));
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return full.substr(full.rfind('.') + 1);
}
}  // namespace

RateLimiter::RateLimiter(int tokenCount, float secondsPerToken)
    : maxTokens_(tokenCount),
      tokenCount_(tokenCount),
      secondsPerToken_(secondsPerToken),
      lastTokenTime_(engine::Time::RealNowPrecise()) {}

// Refills on demand from the time passed, with no timer. When secondsPerToken_ is zero or less,
// the bucket is not refilled.
bool RateLimiter::HasTokens() {
    const double now = engine::Time::RealNowPrecise();
    const int intervals = secondsPerToken_ > 0 ? int((now - lastTokenTime_) / secondsPerToken_) : 0;
    if (intervals >= 1) {
        tokenCount_ = std::min(maxTokens_, tokenCount_ + intervals);
        // Moves on by whole intervals rather than to now, so the remainder counts toward the next
        // token: at 0.5 s per token, 1.3 s adds 2 tokens, advances by 1.0 s and keeps 0.3 s.
        lastTokenTime_ += intervals * double(secondsPerToken_);
    }
    return tokenCount_ > 0;
}

QFNetTcpClient::QFNetTcpClient(std::string host, int port, std::unique_ptr<IRateLimiter> rateLimiter)
    : host_(std::move(host)), port_(port), rateLimiter_(std::move(rateLimiter)) {
    if (!rateLimiter_) rateLimiter_ = std::make_unique<UnlimitedRate>();
    // Stored directly, because SetMessageHandler refuses this type.
    messageHandlers_[RealtimeMessageCommand::TYPE_NAME] = [this](const RealtimeMessage& m) { HandleServerCommands(m); };
    engine::TcpClient::Install();
    Reconnect();
}

// Closes the socket without the Disconnect message that Close sends first.
QFNetTcpClient::~QFNetTcpClient() {
    if (tcpClient_) tcpClient_->Close();
}

bool QFNetTcpClient::Connected() const {
    return tcpClient_ && tcpClient_->IsConnected();
}

void QFNetTcpClient::Reconnect() {
    if (Connected()) return;
    ready_ = false;
    tcpClient_ = std::make_unique<engine::TcpClient>();
    tcpClient_->onConnected = [this] {
        closed_ = false;
        RealtimeMessage hello;
        SendMessage(hello);
    };
    tcpClient_->onLine = [this](const std::string& line) { incomingMessages_.push_back(line); };
    tcpClient_->onError = [this](const std::string& error) {
        QFNetLog::Error("Realtime channel failed: " + error);
        Close();
    };
    // The server ended the stream: reading stops there, and reconnecting is the owner's choice.
    tcpClient_->onClosed = [] {};
    tcpClient_->Connect(host_, port_);
}

void QFNetTcpClient::JoinRoom(const std::string& room, const std::string& type) {
    if (room.empty()) return;
    RealtimeMessageCommand join(RealtimeMessageCommand::Join, Underscored(room) + " " + Underscored(type));
    SendMessage(join);
}

void QFNetTcpClient::LeaveRoom() {
    RealtimeMessageCommand leave(RealtimeMessageCommand::Leave, std::nullopt);
    SendMessage(leave);
}

void QFNetTcpClient::SendMessage(RealtimeMessage& message) {
    message.userId = CurrentUserId();
    SendRawMessage(message.Write(), true);
}

// False means either not connected, where the text is dropped, or out of tokens, where it is
// queued for Update. The second argument has no effect.
bool QFNetTcpClient::SendRawMessage(std::string text, bool) {
    if (!Connected()) return false;
    if (!rateLimiter_->HasTokens()) {
        messageQueue_.push_back(std::move(text));
        return false;
    }
    // Text that already ends in "\r\n" is left as it is, so both forms go out with a single line
    // ending.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, LINE_END) != 0) text += LINE_END;
    rateLimiter_->ConsumeTokens(1);
    // The connection adds the final line feed itself; each line goes out in one write.
    text.pop_back();
    return tcpClient_->SendLine(text);
}

void QFNetTcpClient::SendRawMessage(const std::vector<std::string>& texts) {
    if (!Connected()) return;
    for (const auto& text : texts) SendRawMessage(text, false);
}

void QFNetTcpClient::SetMessageHandler(const std::string& typeName, RealtimeMessageDelegate handler) {
    if (typeName == RealtimeMessageCommand::TYPE_NAME) {
        QFNetLog::Error("Not allowed to specify handler for command type.");
        return;
    }
    messageHandlers_[typeName] = std::move(handler);
}

void QFNetTcpClient::Update() {
    if (!Connected()) return;
    // Tokens are checked before the pop; otherwise SendRawMessage would put the text back at the
    // end of the queue and change the order.
    while (!messageQueue_.empty() && rateLimiter_->HasTokens()) {
        std::string text = std::move(messageQueue_.front());
        messageQueue_.pop_front();
        SendRawMessage(std::move(text), true);
    }
    // Handlers run over a detached batch, so a line stored while they run waits for the next
    // Update instead of changing the vector being looped over.
    auto lines = std::move(incomingMessages_);
    incomingMessages_.clear();
    for (const auto& line : lines) ProcessLine(line);
}

void QFNetTcpClient::ProcessLine(const std::string& line) {
    try {
        if (ready_) {
            rawMessage_.Raise(line);
            const auto message = RealtimeMessage::Read(line);
            if (!message) return;
            const auto handler = messageHandlers_.find(message->TypeName());
            if (handler != messageHandlers_.end()) {
                handler->second(*message);
            } else {
                QFNetLog::Error(fmt::format("Unhandled message type {}: {}", ShortTypeName(message->TypeName()), line));
            }
            return;
        }
        // Until ready, a line serves only the handshake: neither raw listeners nor handlers see
        // it, not even the echo that completes it. With no current user id the client stays
        // unready.
        const auto message = RealtimeMessage::Read(line);
        const auto me = CurrentUserId();
        if (!message || !me) return;
        ready_ = message->userId && !message->userId->empty() && message->userId == me;
        if (ready_) connectionReady_.Raise();
    } catch (const std::exception&) {
        // A std::exception thrown by a handler lands here too; the line is logged and Update goes
        // on with the next one.
        QFNetLog::Error("Recieved non-realtime message through channel: " + line);
    }
}

void QFNetTcpClient::HandleServerCommands(const RealtimeMessage& message) {
    const auto* command = dynamic_cast<const RealtimeMessageCommand*>(&message);
    if (!command || command->command != RealtimeMessageCommand::Ping) return;
    RealtimeMessageCommand pong(RealtimeMessageCommand::Pong, std::nullopt);
    SendMessage(pong);
}

void QFNetTcpClient::Close() {
    if (!tcpClient_ || !tcpClient_->IsConnected() || closed_) return;
    RealtimeMessageCommand disconnect(RealtimeMessageCommand::Disconnect, std::nullopt);
    // Must come before the socket closes, since SendRawMessage drops text once the connection is
    // gone.
    SendMessage(disconnect);
    tcpClient_->Close();
    closed_ = true;
}

void QFNetTcpClient::Dispose() {
    if (!Connected()) return;
    engine::Log::Info("Forcing close from IDispose");
    Close();
}

}  // namespace Quillfen::Networking::Realtime
