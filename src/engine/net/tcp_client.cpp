/*
 * Runs a line-based TCP connection with one reader thread per client, and reports to the main
 * thread through an inbox. Connect starts the thread, which opens the socket, then queues received
 * text and state changes under a lock. The input phase calls Poll, which empties the inbox, joins
 * text into lines and runs the callbacks, so user code never runs on the reader thread. Close
 * stops and joins that thread before it resets the state they share, and Connect begins with
 * Close.
 */
#include "engine/net/tcp_client.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {
// How often the reader looks up from a wait to see whether it should stop.
constexpr int STOP_CHECK_MS = 50;
constexpr size_t READ_BYTES = 4096;

struct TcpClientList {
    std::vector<std::pair<TcpClient*, std::shared_ptr<Tracked::Life>>> all;
    bool installed = false;
};
TcpClientList& TcpClients() {
    static TcpClientList list;
    return list;
}

// Reads errno, so it must be called before anything else can change it.
std::string SocketError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}
}  // namespace

TcpClient::TcpClient() {
    TcpClients().all.emplace_back(this, LifeToken());
}

TcpClient::~TcpClient() {
    // The reader uses this object, so it must be joined before the members go away.
    Close();
    std::erase_if(TcpClients().all, [this](const auto& c) { return c.first == this; });
}

void TcpClient::Install() {
    auto& list = TcpClients();
    if (list.installed) return;
    list.installed = true;
    Engine::AddSystem(Phase::Input, "tcp", [] {
        // A copy, because callbacks may create or delete clients and so change the list. The life
        // token tells whether a copied pointer may still be used.
        const auto snapshot = TcpClients().all;
        for (const auto& [client, life] : snapshot)
            if (life->alive) Faults::Guard("tcp client", [&] { client->Poll(); });
    });
}

void TcpClient::Connect(std::string host, int port, int timeoutSeconds) {
    Close();
    // Only after Close has joined the old reader; clearing the flag earlier could let that thread
    // run on.
    stopping_ = false;
    reader_ = std::thread([this, host = std::move(host), port, timeoutSeconds] { Run(host, port, timeoutSeconds); });
}

void TcpClient::Close() {
    stopping_ = true;
    // Makes a Poll that is now running drop the rest of its batch, which belongs to the old
    // connection.
    ++generation_;
    if (reader_.joinable()) reader_.join();
    // Closed only after the join; otherwise the reader could use a descriptor number already given
    // to another file.
    if (const int fd = fd_.exchange(-1); fd >= 0) ::close(fd);
    connected_ = false;
    partial_.clear();
    std::lock_guard guard(lock_);
    // With the reader joined, it can add no late event from the old connection.
    inbox_.clear();
}

bool TcpClient::SendLine(std::string_view text) {
    const int fd = fd_;
    if (!connected_ || fd < 0) return false;
    std::string data(text);
    data += '\n';
    size_t sent = 0;
    while (sent < data.size()) {
        // May take only part of the data: if 2 of 3 bytes go out, the next round starts at offset
        // 2. MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE, which
        // would end the process by default.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The socket never blocks, so a full send buffer is waited on here in short steps
            // before trying again.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, STOP_CHECK_MS);
            continue;
        }
        if (n <= 0) {
            connected_ = false;
            // Queued rather than called directly, so onError runs from Poll and not inside
            // SendLine.
            Push(Kind::Error, SocketError("Send failed"));
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

void TcpClient::Push(Kind kind, std::string text) {
    std::lock_guard guard(lock_);
    inbox_.push_back({kind, std::move(text)});
}

bool TcpClient::Open(const std::string& host, int port, int timeoutSeconds) {
    addrinfo hints{};
    // Accepts IPv4 and IPv6; the loop below tries the addresses in the order the lookup returned
    // them.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        Push(Kind::Error, "Could not find " + host + ": " + ::gai_strerror(rc));
        return false;
    }
    std::string error = "Could not connect to " + host + ":" + service;
    // One deadline for all addresses together, counted from the end of the name lookup.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    for (addrinfo* a = found; a && !stopping_; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // Connect without blocking, so Close never waits long for a slow host.
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            while (!stopping_ && std::chrono::steady_clock::now() < deadline &&
                   (rc = ::poll(&p, 1, STOP_CHECK_MS)) == 0) {
            }
            // A socket also becomes writable when its connect fails, so SO_ERROR has to tell the
            // two apart. Without a ready socket the attempt counts as timed out, and errno is set
            // by hand for SocketError.
            int soError = rc > 0 ? 0 : ETIMEDOUT;
            socklen_t len = sizeof soError;
            if (rc > 0) ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
            rc = soError == 0 ? 0 : -1;
            errno = soError;
        }
        if (rc == 0) {
            // From here the descriptor belongs to the client, and Close is what closes it.
            fd_ = fd;
            ::freeaddrinfo(found);
            return true;
        }
        // Each failed address adds its reason to the text. This comes before the close, which
        // could change errno.
        error = SocketError(error.c_str());
        ::close(fd);
    }
    ::freeaddrinfo(found);
    if (!stopping_) Push(Kind::Error, error);
    return false;
}

void TcpClient::Run(std::string host, int port, int timeoutSeconds) {
    if (!Open(host, port, timeoutSeconds)) return;
    // Set before the event is queued, so that onConnected can already send a line.
    connected_ = true;
    Push(Kind::Connected);
    char buffer[READ_BYTES];
    while (!stopping_) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, STOP_CHECK_MS);
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            // Pieces arrive cut at any byte; Poll puts the lines together.
            Push(Kind::Text, std::string(buffer, static_cast<size_t>(n)));
        } else if (n == 0) {
            connected_ = false;
            Push(Kind::Closed);
            return;
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            connected_ = false;
            if (!stopping_) Push(Kind::Error, SocketError("Receive failed"));
            return;
        }
    }
}

void TcpClient::Poll() {
    std::vector<Event> events;
    {
        std::lock_guard guard(lock_);
        // The lock is held just for the swap, so the reader can go on queueing while callbacks
        // run, and a callback may call Close or SendLine, which take the lock themselves.
        events.swap(inbox_);
    }
    // Local copies, because the client itself may be gone after a callback.
    const auto life = LifeToken();
    const int generation = generation_;
    // A callback may close, reconnect or even delete this client.
    auto current = [&] { return life->alive && generation_ == generation; };
    for (auto& e : events) {
        if (!current()) return;
        switch (e.kind) {
            case Kind::Connected:
                if (onConnected) onConnected();
                break;
            case Kind::Text: {
                partial_ += e.text;
                size_t end;
                // current() comes first, since partial_ no longer exists if the last callback
                // deleted the client. "ab\r\ncd" delivers "ab" and keeps "cd" for the next text.
                while (current() && (end = partial_.find('\n')) != std::string::npos) {
                    std::string line = partial_.substr(0, end);
                    // Removed before the callback runs, as the client may not be touched
                    // afterwards without another check.
                    partial_.erase(0, end + 1);
                    if (!line.empty() && line.back() == '\r') line.pop_back();
                    if (onLine) onLine(line);
                }
                break;
            }
            case Kind::Error:
                if (onError) onError(e.text);
                break;
            case Kind::Closed:
                if (onClosed) onClosed();
                break;
        }
    }
}

}  // namespace engine
