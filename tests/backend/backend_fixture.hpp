/*
 * Runs the backend client against scripted replies and keeps the state of one test away from the
 * next. LoopbackBackend accepts connections on its own thread, records each request and sends what
 * its reply function returns, while the test's thread drives the client by running frames in
 * PumpUntil. The two threads share the request list under a mutex; the reply function runs on the
 * server's thread, outside that lock. BackendTest resets the client's static state around a test,
 * and Settings gives the JSON that points the client at the server.
 */
#pragma once
// A clean backend client for each test, and a loopback web server whose replies are written byte by
// byte, so that cut-off, oversized and plain wrong answers can be served as well as good ones.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/data_assets.hpp"
#include "backend/net_log.hpp"
#include "backend/net_settings.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_connect.hpp"
#include "backend/qf_net.hpp"
#include "engine/core/time.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/preferences.hpp"
#include "engine_fixture.hpp"
#include "support/loopback.hpp"

namespace backend_test {

struct RawRequest {
    std::string head;  // request line and headers
    std::string body;

    std::string Path() const {
        // Takes what stands between the first two spaces. In "GET /a HTTP/1.1" they are at 3 and
        // 6, so this is two characters from position 4: "/a".
        return head.substr(head.find(' ') + 1, head.find(' ', head.find(' ') + 1) - head.find(' ') - 1);
    }
    /// Header names in the order they were sent.
    std::vector<std::string> HeaderNames() const {
        std::vector<std::string> names;
        // Starts at the line break that ends the request line, so that line is not listed. The
        // head has no line break after its last header; there `end` is npos, substr stops at the
        // end of the text and the loop finishes.
        for (size_t at = head.find("\r\n"); at != std::string::npos && at + 2 < head.size();) {
            const size_t end = head.find("\r\n", at + 2);
            const std::string line = head.substr(at + 2, end - at - 2);
            if (line.empty()) break;
            names.push_back(line.substr(0, line.find(':')));
            at = end;
        }
        return names;
    }
    std::string Header(const std::string& name) const {
        // The leading line break keeps a name from matching inside another header's name or value.
        // The match is case-sensitive, and an absent header gives the same empty string as an
        // empty one.
        const size_t at = head.find("\r\n" + name + ": ");
        if (at == std::string::npos) return {};
        const size_t start = at + 4 + name.size();
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

/// Listens on a port the system picks; each request gets the raw bytes that `reply` returns.
class LoopbackBackend {
public:
    using Reply = std::function<std::string(const RawRequest&)>;

    // The socket listens before the thread starts, so Url() is valid and clients can connect as
    // soon as the constructor returns.
    explicit LoopbackBackend(Reply reply) : reply_(std::move(reply)) {
        listener_ = ListenOnLoopback(8, port_);
        thread_ = std::thread([this] { Serve(); });
    }
    // Shutting the listener down wakes the blocked accept, which lets Serve return and the join
    // finish. Whatever the reply captures by reference must be declared before the server, so that
    // it outlives this join.
    ~LoopbackBackend() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy taken under the lock, so a test can read it while the server's thread goes on
    // adding requests.
    std::vector<RawRequest> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return int(requests_.size());
    }

    // The blank line follows the extra headers directly, so each of them must bring its own
    // "\r\n".
    static std::string Http(int status, const std::string& body, const std::string& extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }
    /// A success envelope around a payload given as JSON text.
    static std::string Envelope(const std::string& payloadJson, long long stamp = 0) {
        // The payload goes in as it stands, so a text payload must bring its own quotes. The
        // default stamp of 0 counts as no stamp to the client's clock.
        return Http(200, "{\"$type\":\"Quillfen.Networking.QFResponseData, QFNetShared\",\"serverTimestamp\":" +
                             std::to_string(stamp) + ",\"responseData\":" + payloadJson + "}");
    }

private:
    // Handles one connection at a time and one request on each, until the destructor makes accept
    // fail.
    void Serve() {
        for (;;) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            std::string raw;
            char buffer[4096];
            ssize_t n;
            // A read can end anywhere, so it goes on until the blank line after the headers or
            // until the peer closes. The last piece may already hold the start of the body.
            while (raw.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
                raw.append(buffer, size_t(n));
            RawRequest request;
            const size_t split = raw.find("\r\n\r\n");
            request.head = raw.substr(0, split);
            request.body = split == std::string::npos ? "" : raw.substr(split + 4);
            const std::string length = request.Header("Content-Length");
            // Without a Content-Length the body is taken as complete with what has arrived so far.
            const size_t want = length.empty() ? 0 : std::stoul(length);
            while (request.body.size() < want && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
                request.body.append(buffer, size_t(n));
            {
                // Recorded before the reply is sent, so a client that has its answer is sure to
                // find its request in the list. The lock ends before reply_ runs, which leaves the
                // reply free to call Count().
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            const std::string reply = reply_(request);
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    Reply reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<RawRequest> requests_;
};

/// Settings for tests: one address, plain bodies unless asked, no polling.
inline std::string Settings(const std::string& address, int attempts = 1, int timeout = 10, int compression = 0,
                            int frequency = 0) {
    return "{\"server\":{\"production\":\"" + address + "\",\"staging\":\"" + address +
           "\"},\"sendAttempts\":" + std::to_string(attempts) +
           ",\"requestTimeoutSeconds\":" + std::to_string(timeout) + ",\"compression\":" + std::to_string(compression) +
           ",\"connectionTestFrequency\":" + std::to_string(frequency) + "}";
}

}  // namespace backend_test

class BackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Http::Install();
        engine::Preferences::DeleteAll();
        UseSettings(backend_test::Settings(""));
        Quillfen::Networking::QFNetLogSettings::Reload();
        Quillfen::Networking::QFNet::Reset();
        Quillfen::Networking::QFNetTime::Reset();
        Quillfen::Networking::QFConnect::Reset();
    }
    void TearDown() override {
        // The listeners go first, while the signals they were added to are still there.
        for (auto& undo : cleanups_) undo();
        Quillfen::Networking::QFNet::Reset();
        RunFrames(2);
        // Comes before the two reloads, so that they do not read a test's overrides again.
        Quillfen::Networking::DataAssets::Reset();
        Quillfen::Networking::QFNetSettings::Reload();
        Quillfen::Networking::QFNetLogSettings::Reload();
        engine::Preferences::DeleteAll();
        EngineTest::TearDown();
    }
    /// A listener that goes when the test ends, however it ends.
    template <class S, class F>
    void Listen(S& signal, F fn) {
        // The signal is kept by reference until TearDown, so it must outlive the test's body; a
        // local one would not do.
        const int id = signal.Add(std::move(fn));
        cleanups_.push_back([&signal, id] { signal.Remove(id); });
    }
    static void UseSettings(const std::string& json) {
        // The override has to be in place before Reload, which is what makes the settings read it.
        Quillfen::Networking::DataAssets::Override("QFNet_Settings", json);
        Quillfen::Networking::QFNetSettings::Reload();
    }
    /// Runs frames until the condition holds or the real seconds run out; false on running out.
    static bool PumpUntil(const std::function<bool()>& done, double seconds = 5) {
        // Measured on the steady clock, because tests move WallClock to fixed moments. The
        // condition is checked before the deadline, so one that already holds returns true without
        // running a frame.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine::Http::WaitForActivity(5);
            RunFrames(1);
        }
        return true;
    }

private:
    std::vector<std::function<void()>> cleanups_;
};
