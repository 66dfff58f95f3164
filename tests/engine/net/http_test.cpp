// Transfers against a real server on the loopback interface.
#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/compression.hpp"
#include "engine/net/digest.hpp"
#include "engine/net/http.hpp"
#include "engine_fixture.hpp"
#include "support/loopback.hpp"

using namespace engine;

// Runs real HTTP transfers between Http and small servers inside the test process, and checks the
// header list, gzip and digest helpers beside them. A request only starts in the call that sends
// it; its reply is handed over while a later frame runs, so the tests keep running frames until an
// optional is filled. The servers work on threads of their own, while the callbacks fill variables
// of the test body, which must therefore outlive the request.
constexpr const char* HTTP_TEST_HOST = "127.0.0.1";

/// A small web server on a port the system picks, serving a few fixed routes.
class HttpLoopbackServer {
public:
    HttpLoopbackServer() {
        server_.Post("/echo", [](const httplib::Request& rq, httplib::Response& rs) {
            rs.set_content(rq.body, "text/plain");
            // Both headers go back to the client, which can then check the value that arrived and
            // how many lines carried the name.
            rs.set_header("X-Seen-Token", rq.get_header_value("X-Token"));
            rs.set_header("X-Token-Count", std::to_string(rq.get_header_value_count("X-Token")));
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& rs) {
            rs.status = 404;
            rs.set_content("{\"Message\":\"No such thing.\"}", "application/json");
        });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& rs) {
            // Longer than the one second time-out used against this route, so the client has to
            // give up before the answer exists.
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            rs.set_content("late", "text/plain");
        });
        server_.Get("/gzipped", [](const httplib::Request&, httplib::Response& rs) {
            const auto packed = Compression::Gzip(std::string_view("packed reply"));
            // Served as plain bytes, so only sniffing the magic number reveals the gzip.
            rs.set_content(std::string(packed.begin(), packed.end()), "application/octet-stream");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is known by the time Url is called
        // and the thread has only to listen.
        port_ = server_.bind_to_any_port(HTTP_TEST_HOST);
        // listen_after_bind blocks until stop is called, hence the thread of its own.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpLoopbackServer() {
        // stop makes listen_after_bind return, which is what lets the join below finish.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return fmt::format("http://{}:{}{}", HTTP_TEST_HOST, port_, path);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

/// Takes one request as raw text, so the order of the header lines on the wire can be read.
class RawRequestCatcher {
public:
    RawRequestCatcher() {
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns; the system holds the connection until accept takes it.
        listener_ = ListenOnLoopback(1, port_);
        thread_ = std::thread([this] {
            const int fd = ::accept(listener_, nullptr, nullptr);
            // accept also returns with an error when the destructor shuts the listener down before
            // any client has come.
            if (fd < 0) return;
            char buffer[1024];
            ssize_t n;
            // A request may arrive in several pieces, so they are gathered until the blank line
            // that ends the headers. The search runs over all the text so far, because that mark
            // can itself be cut in two.
            while (raw_.find("\r\n\r\n") == std::string::npos && (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
                raw_.append(buffer, static_cast<size_t>(n));
            // The length of 2 matches the body "ok", so the client knows where the reply ends.
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(fd);
        });
    }
    ~RawRequestCatcher() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // HeaderNames may have joined the thread already, and joining twice would throw.
        if (thread_.joinable()) thread_.join();
    }
    std::string Url() const { return fmt::format("http://{}:{}/users", HTTP_TEST_HOST, port_); }
    /// The request's header names in the order they were sent; call it once the reply has arrived.
    std::vector<std::string> HeaderNames() {
        // The thread writes raw_, so it has to be finished before the text is read. This is also
        // why the method can be called only once.
        thread_.join();
        std::vector<std::string> names;
        // The first line break ends the request line, "POST /users HTTP/1.1", which is no header
        // and is skipped.
        size_t at = raw_.find("\r\n");
        while (at != std::string::npos && at + 2 < raw_.size()) {
            // The search starts behind the break that at points to. For "\r\nUserId: 8\r\n" it
            // finds the second break, and the line between them is "UserId: 8".
            const size_t end = raw_.find("\r\n", at + 2);
            const std::string line = raw_.substr(at + 2, end - at - 2);
            // The empty line marks the end of the headers; anything after it would be body.
            if (line.empty()) break;
            names.push_back(line.substr(0, line.find(':')));
            // The break that ends this line is the one in front of the next.
            at = end;
        }
        return names;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string raw_;
};

class HttpTransfers : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Http::Install();
    }
    // An aborted request still calls back in a later frame, so frames are run for that before the
    // base fixture is taken down.
    void TearDown() override {
        Http::AbortAll();
        RunFrames(2);
        EngineTest::TearDown();
    }
    /// Runs frames until the reply lands, waiting on the network between them.
    static HttpResponse AwaitReply(std::optional<HttpResponse>& reply, double maxSeconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            // Waits on the network rather than spinning; the frame that follows is what delivers a
            // finished reply.
            Http::WaitForActivity(10);
            RunFrames(1);
        }
        EXPECT_TRUE(reply.has_value()) << "no reply in time";
        // Without a reply an empty response is returned, so the caller's checks fail one by one
        // instead of reading an optional that holds nothing.
        return reply.value_or(HttpResponse{});
    }
    // The callback keeps a reference and copies the response into it, so the optional has to live
    // until the request is delivered or dropped.
    static HttpCallback Into(std::optional<HttpResponse>& reply) {
        return [&reply](const HttpResponse& r) { reply = r; };
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it is still running
    // while the remaining requests are aborted.
    HttpLoopbackServer server;
};

namespace {
std::vector<uint8_t> BodyOf(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

TEST_F(HttpTransfers, PostEchoesTheBodyAndTheLastValueOfARepeatedHeader) {
    std::optional<HttpResponse> reply;
    Headers headers{{"X-Token", "first"}, {"Content-Type", "text/plain"}};
    // The name differs only in case, so this replaces "first" instead of adding a second line; the
    // count of 1 sent back below proves it.
    headers.Set("x-token", "second");
    const int id = Http::Post(server.Url("/echo"), BodyOf("hello, town"), headers, Into(reply));
    EXPECT_EQ(Http::UploadProgress(id), 0.f) << "nothing is known before the first pump";
    EXPECT_FALSE(reply);
    const HttpResponse r = AwaitReply(reply);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.Text(), "hello, town");
    // Header names in replies are found whatever their case as well; a missing one gives null,
    // which must be ruled out before the pointer is followed.
    ASSERT_NE(r.headers.Find("x-seen-token"), nullptr);
    EXPECT_EQ(*r.headers.Find("x-seen-token"), "second");
    EXPECT_EQ(*r.headers.Find("X-Token-Count"), "1");
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(Http::DownloadProgress(id), -1.f) << "a delivered request is no longer known";
}

TEST_F(HttpTransfers, ProgressOfALargeUploadRisesFromZeroToOne) {
    constexpr size_t FOUR_MEGABYTES = 4u << 20;
    std::optional<HttpResponse> reply;
    // Not a form, which the server would cap at a few kilobytes.
    const Headers binary{{"Content-Type", "application/octet-stream"}};
    const int id = Http::Post(server.Url("/echo"), std::vector<uint8_t>(FOUR_MEGABYTES, 'k'), binary, Into(reply));
    // Taking a value before the first frame means neither list is empty, even if the reply lands
    // in the first turn of the loop.
    std::vector<float> up{Http::UploadProgress(id)};
    std::vector<float> down{Http::DownloadProgress(id)};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        Http::WaitForActivity(1);
        RunFrames(1);
        // Once the reply is delivered the progress reads -1, which would spoil the rising order
        // checked below.
        if (reply) break;
        up.push_back(Http::UploadProgress(id));
        down.push_back(Http::DownloadProgress(id));
    }
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body.size(), FOUR_MEGABYTES) << reply->status << " " << reply->error;
    for (const auto* seen : {&up, &down}) {
        // Equal neighbours are allowed: a frame in which no bytes moved repeats the value before
        // it.
        EXPECT_TRUE(std::is_sorted(seen->begin(), seen->end())) << "progress never goes back";
        EXPECT_GE(seen->front(), 0.f);
        EXPECT_LE(seen->back(), 1.f);
    }
    EXPECT_EQ(Http::UploadProgress(id), -1.f) << "forgotten once delivered";
}

TEST_F(HttpTransfers, ErrorStatusKeepsItsBodyAndNamesTheStatus) {
    std::optional<HttpResponse> reply;
    Http::Get(server.Url("/missing"), Into(reply));
    const HttpResponse r = AwaitReply(reply);
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(r.IsError());
    // The server did answer, so a 404 counts as an error but not as a failure of the network; the
    // next test has the opposite case.
    EXPECT_FALSE(r.IsNetworkFailure());
    EXPECT_NE(r.error.find("404"), std::string::npos) << r.error;
    EXPECT_EQ(r.Text(), "{\"Message\":\"No such thing.\"}");
}

TEST_F(HttpTransfers, NetworkFailuresHaveNoStatusAndAText) {
    struct Case {
        const char* what;
        std::string url;
        int timeout;
    };
    const std::vector<Case> cases = {
        {"refused", fmt::format("http://{}:{}/x", HTTP_TEST_HOST, ClosedLoopbackPort()), 0},
        {"bare endpoint, never looked up", "users", 0},
        {"not http", "file:///etc/passwd", 0},
        {"time-out", server.Url("/slow"), 1},
    };
    for (const auto& c : cases) {
        std::optional<HttpResponse> reply;
        HttpRequest rq;
        rq.method = "GET";
        rq.url = c.url;
        rq.timeoutSeconds = c.timeout;
        const auto started = std::chrono::steady_clock::now();
        Http::Send(rq, Into(reply));
        // Even an address that can be refused without any network traffic must wait for a later
        // frame, so callers meet a single order of events.
        EXPECT_FALSE(reply) << c.what << ": delivered inside the call";
        const HttpResponse r = AwaitReply(reply);
        EXPECT_TRUE(r.IsNetworkFailure()) << c.what;
        EXPECT_EQ(r.status, 0) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        if (c.timeout > 0) {
            // The route answers after 2500 ms. Ending sooner than 2400 ms shows that the one
            // second time-out stopped the transfer, not the server's reply.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2400));
        }
    }
}

TEST_F(HttpTransfers, AbortStillCallsBackInALaterFrame) {
    std::optional<HttpResponse> reply;
    const int id = Http::Get(server.Url("/slow"), Into(reply));
    // The transfer gets two frames to start; the route is slow enough that it cannot have finished
    // by then.
    RunFrames(2);
    EXPECT_TRUE(Http::IsActive(id));
    EXPECT_TRUE(Http::Abort(id));
    EXPECT_FALSE(reply) << "never inside the call";
    // The callback is still to come, but the request no longer counts as one that can be stopped.
    EXPECT_FALSE(Http::Abort(id)) << "already stopped";
    RunFrames(1);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->IsNetworkFailure());
    EXPECT_FALSE(reply->error.empty());
}

TEST_F(HttpTransfers, ReplyForAGoneOwnerIsDroppedAndCallbacksMaySendAgain) {
    Object& holder = Root("Holder");
    bool orphanCalled = false;
    // The last argument names the object the request belongs to. Once that object is gone the
    // reply has nobody to go to and the callback is not run.
    Http::Get(
        server.Url("/missing"), [&](const HttpResponse&) { orphanCalled = true; }, &holder);
    Destroy(holder);
    RunFrames(1);

    std::optional<HttpResponse> second;
    std::optional<HttpResponse> first;
    // Sending from inside a callback adds a request while replies are being delivered, which must
    // neither disturb that delivery nor lose the new one.
    Http::Get(server.Url("/missing"), [&](const HttpResponse& r) {
        first = r;
        Http::Post(server.Url("/echo"), BodyOf("again"), {}, Into(second));
    });
    AwaitReply(first);
    const HttpResponse r = AwaitReply(second);
    EXPECT_EQ(r.Text(), "again");
    // Looked at last, after two later transfers have finished, so the orphan's reply has had time
    // to arrive and be dropped.
    EXPECT_FALSE(orphanCalled);
}

TEST_F(HttpTransfers, GzipReplyIsReadByItsMagicNumber) {
    std::optional<HttpResponse> reply;
    Http::Get(server.Url("/gzipped"), Into(reply));
    const HttpResponse r = AwaitReply(reply);
    // The body arrives still packed, as the reply names no content encoding. Unpacking is left to
    // the receiver, who recognises gzip by its first bytes.
    ASSERT_TRUE(Compression::LooksGzipped(r.body));
    EXPECT_EQ(Compression::GunzipToString(r.body), "packed reply");
}

TEST_F(HttpTransfers, HeadersGoOutInTheirOrderWithOneLinePerName) {
    RawRequestCatcher catcher;
    Headers headers{{"Accept-Encoding", "identity"},
                    {"Content-encoding", "identity"},
                    {"Content-Type", "application/json;"},
                    {"appVersion", "1.2.0"},
                    {"UserId", "7"}};
    headers.Set("userid", "8");
    std::optional<HttpResponse> reply;
    Http::Post(catcher.Url(), BodyOf("{}"), headers, Into(reply));
    EXPECT_EQ(AwaitReply(reply).Text(), "ok");
    // Only names from our own list are compared, since the transfer library may add lines such as
    // Host.
    std::vector<std::string> ours;
    for (const auto& name : catcher.HeaderNames())
        if (headers.Find(name)) ours.push_back(name);
    // UserId keeps its first spelling and its place, although its value was set through "userid".
    EXPECT_EQ(ours, (std::vector<std::string>{"Accept-Encoding", "Content-encoding", "Content-Type", "appVersion",
                                              "UserId"}));
}

TEST(HttpHeaders, KeepFirstPlaceAndTakeTheLastValueWhateverTheCase) {
    Headers h{{"Accept-Encoding", "identity"}, {"Content-encoding", "identity"}, {"UserId", "7"}};
    h.Set("userid", "8");
    h.Set("accept-encoding", "gzip");
    // A name not seen before goes to the end, while the two calls above change values in place.
    h.Set("project", "Knickets");
    const std::vector<Headers::Entry> expected = {
        {"Accept-Encoding", "gzip"}, {"Content-encoding", "identity"}, {"UserId", "8"}, {"project", "Knickets"}};
    EXPECT_EQ(h.Entries(), expected);
}

TEST(Compression, RoundTripsAndRefusesDamagedStreams) {
    std::string text;
    // The numbered words come to 18890 characters and repeat so much that the packed form must be
    // less than half as long.
    for (int i = 0; i < 2000; ++i) text += fmt::format("coin {} ", i);
    const auto packed = Compression::Gzip(text);
    EXPECT_TRUE(Compression::LooksGzipped(packed));
    EXPECT_LT(packed.size(), text.size() / 2);
    EXPECT_EQ(Compression::GunzipToString(packed), text);

    const std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    EXPECT_FALSE(Compression::Gunzip(cut)) << "a cut-off stream is an error, not a hang";
    // Gzip ends with a checksum and the length of the plain text, four bytes each. Only the length
    // is cut off here, so all the packed data is present and the stream must still be refused.
    std::vector<uint8_t> noTrailer(packed.begin(), packed.end() - 4);
    EXPECT_FALSE(Compression::Gunzip(noTrailer));
    EXPECT_FALSE(Compression::Gunzip(BodyOf("plain text")));
    EXPECT_EQ(Compression::GunzipToString(Compression::Gzip(std::string_view(""))), "");
    // A limit stops the inflating as soon as it is passed; exactly the limit is fine.
    EXPECT_FALSE(Compression::GunzipToString(packed, text.size() - 1));
    // The limit counts unpacked characters: 18890 passes, and 18889 in the line above is one too
    // few.
    EXPECT_EQ(Compression::GunzipToString(packed, text.size()), text);
}

TEST(Digest, KnownAnswers) {
    EXPECT_EQ(Digest::Md5Hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex(std::string_view("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The lengths from one to four cover each kind of padding: two signs, one, none, and two again
    // in a second group.
    const std::vector<std::pair<std::string, std::string>> base64 = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}};
    for (const auto& [plain, encoded] : base64) {
        EXPECT_EQ(Digest::Base64Encode(plain), encoded);
        const auto decoded = Digest::Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // Three characters do not make a full group of four, so missing padding is an error and is not
    // filled in.
    EXPECT_FALSE(Digest::Base64Decode("Zm9"));
    // The length is right this time, but the star is not in the Base64 alphabet.
    EXPECT_FALSE(Digest::Base64Decode("Zm*v"));
}
