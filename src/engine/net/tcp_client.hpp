#pragma once
// A line-based TCP connection. A background thread connects and reads; what it receives waits under a lock
// until the main thread takes it, once a frame in the input phase, and hands it out line by line. Every
// callback runs on the main thread, in a later frame than the call that caused it.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class TcpClient : public Tracked {
public:
    TcpClient();
    ~TcpClient() override;
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    std::function<void()> onConnected;
    /// One received line, without its line break.
    std::function<void(const std::string& line)> onLine;
    /// A failed connect, send or read; the connection is over.
    std::function<void(const std::string& error)> onError;
    /// The other side closed the connection.
    std::function<void()> onClosed;

    /// Starts connecting, closing any earlier connection first.
    void Connect(std::string host, int port, int timeoutSeconds = DEFAULT_CONNECT_SECONDS);
    /// Sends the text and a line break; false when not connected (or the send failed, reported via onError).
    bool SendLine(std::string_view text);
    /// Ends the connection now; no callback follows.
    void Close();
    bool IsConnected() const { return connected_; }

    /// Hands out what arrived; the input phase does this for every client.
    void Poll();
    /// Polls every client in the input phase. Safe to call more than once.
    static void Install();

    static constexpr int DEFAULT_CONNECT_SECONDS = 10;

private:
    enum class Kind { Connected, Text, Error, Closed };
    struct Event {
        Kind kind;
        std::string text;
    };
    void Run(std::string host, int port, int timeoutSeconds);
    bool Open(const std::string& host, int port, int timeoutSeconds);
    void Push(Kind kind, std::string text = {});

    std::thread reader_;
    std::mutex lock_;
    std::vector<Event> inbox_;  // guarded by lock_
    std::atomic<int> fd_{-1};
    std::atomic<bool> connected_{false};
    std::atomic<bool> stopping_{false};
    std::string partial_;  // main thread: text after the last line break
    int generation_ = 0;   // main thread: counts Close calls, so a reconnect drops the old connection's news
};

}  // namespace engine
