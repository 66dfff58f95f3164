// The request transport against a loopback backend: the bytes it sends and every way a reply can go wrong.
#include <algorithm>

#include "backend/qf_config.hpp"
#include "backend_fixture.hpp"
#include "engine/net/compression.hpp"

using namespace Quillfen::Networking;
using backend_test::LoopbackBackend;
using backend_test::Settings;

namespace {

// The whole text is compared, so the order of the keys and the full type names are part of what is
// checked.
constexpr const char* PROBE_BODY =
    R"({"$type":"Quillfen.Networking.QFNetMessage, QFNetShared","body":{"$type":"Quillfen.Networking.QFRequestBody, QFNetShared"}})";
// A request that nobody filled in carries clientVersion -1.
constexpr const char* CONFIG_BODY =
    R"({"$type":"Quillfen.Networking.QFNetMessage, QFNetShared","body":{"$type":"Quillfen.Networking.QFRequestConfig, QFNetShared","clientVersion":-1}})";

// Builds the string from the range of bytes, so zero bytes inside compressed data are kept.
std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Counts callbacks and keeps the last response, so a test can tell one answer from two. The
// callback holds a pointer to this object, which must therefore stay in place and outlive the
// requests it is given to.
struct Calls {
    int count = 0;
    QFNet::Response last;
    QFNet::RequestCompleteDelegate Callback() {
        return [this](const QFNet::Response& r) {
            ++count;
            last = r;
        };
    }
};

}  // namespace

class Transport : public BackendTest {};

TEST_F(Transport, SendsTheEnvelopeAndHeadersInOrder) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Envelope("\"7\""); });
    // The address ends in a slash and the endpoint begins with one; the path seen by the backend
    // must still be /config.
    UseSettings(Settings(backend.Url() + "/"));
    // The offset is in seconds: -10800 - 1800 is -12600, which is -3.5 hours and must appear in
    // the header as "-3.5".
    engine::WallClock::SetUtcOffset(-3 * 3600 - 1800);
    QFNet::SetCurrentUserId("u-42");
    QFNet::SetRestrictedTracking(true);
    HeaderMap extra;
    // The caller's UserId competes with the u-42 set above. The caller's value wins but keeps the
    // place of the built-in header, while the new X-Extra goes to the end.
    extra.Set("UserId", "caller");
    extra.Set("X-Extra", "1");
    Calls calls;
    QFRequestConfig config;
    // Request ids start at 0, so 0 means the request was accepted; a refusal gives -1.
    EXPECT_EQ(QFNet::SendPostRequest("/config", extra, config, calls.Callback()), 0);
    ASSERT_TRUE(PumpUntil([&] { return calls.count == 1; }));

    const auto sent = backend.Requests().at(0);
    EXPECT_EQ(sent.Path(), "/config");
    EXPECT_EQ(sent.body, CONFIG_BODY);
    std::vector<std::string> ours;
    // Host, Accept and Content-Length are left out of the comparison, so the check covers the
    // order of the remaining headers only.
    for (const auto& name : sent.HeaderNames())
        if (name != "Host" && name != "Accept" && name != "Content-Length") ours.push_back(name);
    EXPECT_EQ(ours, (std::vector<std::string>{"Accept-Encoding", "Content-encoding", "Content-Type", "appVersion",
                                              "packedVersion", "platform", "project", "utcOffset", "UserId",
                                              "restrictedTracking", "X-Extra"}));
    EXPECT_EQ(sent.Header("Content-Type"), "application/json;");
    EXPECT_EQ(sent.Header("Accept-Encoding"), "identity");
    EXPECT_EQ(sent.Header("utcOffset"), "-3.5");
    EXPECT_EQ(sent.Header("UserId"), "caller");
    EXPECT_EQ(sent.Header("restrictedTracking"), "true");
    EXPECT_FALSE(calls.last.IsError());
    // The payload is unwrapped once: the string "7" in the envelope gives the JSON text 7.
    EXPECT_EQ(calls.last.json, "7");
    // The offset is shared by the whole process, so it is put back for the tests that follow.
    engine::WallClock::SetUtcOffset(0);
}

// The reply is gzip data labelled text/plain, with no encoding header, so the client can recognise
// it only by its content. In the other direction, CompressAll must compress even the short probe
// body.
TEST_F(Transport, CompressedBodiesAreGzippedAndGzippedRepliesAreSniffed) {
    LoopbackBackend backend([](const auto&) {
        const std::string envelope =
            R"({"$type":"Quillfen.Networking.QFResponseData, QFNetShared","serverTimestamp":0,"responseData":"\"packed\""})";
        const auto packed = engine::Compression::Gzip(std::string_view(envelope));
        return LoopbackBackend::Http(200, std::string(packed.begin(), packed.end()), "Content-Type: text/plain\r\n");
    });
    UseSettings(Settings(backend.Url(), 1, 10, int(CompressionMode::CompressAll)));
    Calls calls;
    QFNet::SendSilentPost(ServerType::Default, "connect", {}, QFRequestBody{}, calls.Callback());
    ASSERT_TRUE(PumpUntil([&] { return calls.count == 1; }));

    const auto sent = backend.Requests().at(0);
    EXPECT_EQ(sent.Header("Content-encoding"), "gzip");
    const auto body = std::vector<uint8_t>(sent.body.begin(), sent.body.end());
    // Unpacking the body must give exactly the text that would have been sent uncompressed.
    EXPECT_EQ(engine::Compression::GunzipToString(body), PROBE_BODY);
    // Only the outer string is unwrapped. The payload was itself a JSON string, so its own quotes
    // stay.
    EXPECT_EQ(calls.last.json, "\"packed\"");
}

// Covers a slash on both sides, on neither, and on one side only. An empty address adds no slash
// at all, so the endpoint comes back unchanged.
TEST_F(Transport, AddressJoinPutsOneSlashBetween) {
    const struct {
        std::string address, endpoint, url;
    } cases[] = {
        {"http://h/api/", "/config", "http://h/api/config"},
        {"http://h/api", "events", "http://h/api/events"},
        {"http://h/api/", "events", "http://h/api/events"},
        {"http://h/api", "/config", "http://h/api/config"},
        {"", "users", "users"},
    };
    for (const auto& c : cases) {
        UseSettings(Settings(c.address));
        EXPECT_EQ(QFNet::GetCompleteUrl(ServerType::Default, c.endpoint), c.url) << c.address << " + " << c.endpoint;
    }
}

// Unlike UserId, which a caller may replace, appVersion and project make the whole request fail:
// the call returns -1, opens no connection and never calls back. Both names are logged, so the
// check does not stop at the first.
TEST_F(Transport, ReservedCallerHeadersAreRefusedWithoutACallback) {
    LoopbackBackend backend([](const auto&) { return LoopbackBackend::Envelope("null"); });
    UseSettings(Settings(backend.Url()));
    std::vector<std::string> lines;
    // The listener writes into a local vector, so the previous one is kept and put back before the
    // test ends.
    auto previous = engine::Log::SetListener([&](const engine::LogLine& l) { lines.push_back(l.text); });
    HeaderMap headers;
    headers.Set("appVersion", "9");
    headers.Set("project", "other");
    Calls calls;
    EXPECT_EQ(QFNet::SendPostRequest("events", headers, QFRequestBody{}, calls.Callback()), -1);
    RunFrames(5);
    engine::Log::SetListener(std::move(previous));
    EXPECT_EQ(calls.count, 0);
    EXPECT_EQ(backend.Count(), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.find("this header key is reserved.") != std::string::npos; }),
              2);
}

// A reply can have neither error nor payload, as when the envelope holds an object where a string
// is expected. Size is limited twice: one body has 17 MiB of blanks on the wire, while the other
// is small when sent and grows to 17 MiB only when inflated.
TEST_F(Transport, SuccessRepliesReadTheirPayload) {
    const struct {
        std::string reply;
        std::optional<std::string> error, json;
    } cases[] = {
        // The payload is JSON text inside a JSON string; any other kind reads as no payload.
        {LoopbackBackend::Envelope(R"("{\"a\":1}")"), std::nullopt, R"({"a":1})"},
        {LoopbackBackend::Envelope(R"({"a":1})"), std::nullopt, std::nullopt},
        {LoopbackBackend::Http(200, ""), QFNet::PARSE_FAILURE, std::nullopt},
        {LoopbackBackend::Http(200, "{\"serverTimestamp\":"), QFNet::PARSE_FAILURE, std::nullopt},
        {LoopbackBackend::Http(200, R"({"$type":"Other, X","serverTimestamp":1})"), QFNet::PARSE_FAILURE, std::nullopt},
        // Cut off inside a gzip stream: unreadable, but still one answer.
        {LoopbackBackend::Http(200, std::string("\x1f\x8b\x08\x00", 4)), QFNet::PARSE_FAILURE, std::nullopt},
        // Larger than any answer could be, as sent or once inflated.
        {LoopbackBackend::Http(200, std::string(17 * 1024 * 1024, ' ') + "{}"), QFNet::PARSE_FAILURE, std::nullopt},
        {LoopbackBackend::Http(200, AsText(engine::Compression::Gzip(std::string(17 * 1024 * 1024, ' ')))),
         QFNet::PARSE_FAILURE, std::nullopt},
    };
    for (const auto& c : cases) {
        LoopbackBackend backend([&](const auto&) { return c.reply; });
        UseSettings(Settings(backend.Url()));
        Calls calls;
        QFNet::SendPostRequest("events", {}, QFRequestBody{}, calls.Callback());
        // Waits for any callback, not exactly one, and then runs a few more frames, so that a
        // second callback shows up as a wrong count.
        ASSERT_TRUE(PumpUntil([&] { return calls.count > 0; }));
        RunFrames(3);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last.error, c.error) << c.reply;
        EXPECT_EQ(calls.last.json, c.json) << c.reply;
        EXPECT_EQ(QFNet::ActiveRequestCount(), 0);
    }
}

// Three attempts are allowed, yet the backend must see one request: an HTTP answer is final, even
// a 500. Only failures of the connection are tried again.
TEST_F(Transport, ErrorRepliesCarryTheBackendsMessageAndAreNotRetried) {
    const struct {
        std::string reply;
        std::string error;
    } cases[] = {
        {LoopbackBackend::Http(400, R"({"Message":"This code has already been redeemed."})"),
         "This code has already been redeemed."},
        {LoopbackBackend::Http(500, ""), ""},
        {LoopbackBackend::Http(500, "<html>oops"), ""},
        {LoopbackBackend::Http(500, R"({"Message":""})"), ""},
    };
    for (const auto& c : cases) {
        LoopbackBackend backend([&](const auto&) { return c.reply; });
        UseSettings(Settings(backend.Url(), 3));
        Calls calls;
        QFNet::SendPostRequest("/contentcode", {}, QFRequestBody{}, calls.Callback());
        ASSERT_TRUE(PumpUntil([&] { return calls.count > 0; }));
        RunFrames(3);
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(backend.Count(), 1);
        ASSERT_TRUE(calls.last.IsError());
        // An empty expectation stands for a reply without a usable message: no body, text that is
        // not JSON, or an empty Message. The error must then mention the status, 500.
        if (!c.error.empty())
            EXPECT_EQ(calls.last.error, c.error);
        else
            EXPECT_NE(calls.last.error->find("500"), std::string::npos) << *calls.last.error;
        EXPECT_FALSE(calls.last.json);
    }
}

TEST_F(Transport, NetworkFailuresAreRetriedThenCallBackOnce) {
    // The backend hangs up without a word: a network failure, three times over.
    LoopbackBackend backend([](const auto&) { return std::string(); });
    UseSettings(Settings(backend.Url(), 3));
    Calls calls;
    QFNet::SendPostRequest("users", {}, QFRequestBody{}, calls.Callback());
    ASSERT_TRUE(PumpUntil([&] { return calls.count > 0; }));
    RunFrames(3);
    EXPECT_EQ(calls.count, 1);
    // The setting counts attempts in all, not repeats after the first, so 3 gives three requests
    // and still one callback.
    EXPECT_EQ(backend.Count(), 3);
    EXPECT_TRUE(calls.last.IsError());

    // Here nothing listens on the port, so the connection is refused before anything is sent. The
    // caller must see the same outcome, one callback with an error.
    UseSettings(Settings("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort())));
    Calls refused;
    QFNet::SendPostRequest("users", {}, QFRequestBody{}, refused.Callback());
    ASSERT_TRUE(PumpUntil([&] { return refused.count > 0; }));
    RunFrames(3);
    EXPECT_EQ(refused.count, 1);
    EXPECT_TRUE(refused.last.IsError());
}

// The backend waits 2.5 seconds while the client gives up after 1 second and has a single attempt.
// The error therefore arrives before the late reply is sent, and well within the limit of 4 given
// to the wait.
TEST_F(Transport, ATimeOutCallsBackOnceWithAnError) {
    LoopbackBackend backend([](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return LoopbackBackend::Envelope("\"late\"");
    });
    UseSettings(Settings(backend.Url(), 1, 1));
    Calls calls;
    QFNet::SendPostRequest("events", {}, QFRequestBody{}, calls.Callback());
    ASSERT_TRUE(PumpUntil([&] { return calls.count > 0; }, 4));
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.last.IsError());
    EXPECT_FALSE(calls.last.json);
}

// No settings are applied, so there is no address. The request still gets a valid id, and its
// failure comes in a later frame, so a caller can store the id before its callback runs.
TEST_F(Transport, NoAddressOpensNoConnection) {
    Calls calls;
    const int id = QFNet::SendPostRequest("users", {}, QFRequestBody{}, calls.Callback());
    EXPECT_GE(id, 0);
    EXPECT_EQ(calls.count, 0) << "never inside the call";
    ASSERT_TRUE(PumpUntil([&] { return calls.count > 0; }));
    EXPECT_TRUE(calls.last.IsError());
}

TEST_F(Transport, KilledRequestsStillCallBackOnce) {
    // The delay keeps both requests in flight while the test asks for their progress and kills
    // them.
    LoopbackBackend backend([](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return LoopbackBackend::Envelope("\"x\"");
    });
    UseSettings(Settings(backend.Url(), 3));
    Calls first, second;
    const int id = QFNet::SendPostRequest("events", {}, QFRequestBody{}, first.Callback());
    QFNet::SendPostRequest("events", {}, QFRequestBody{}, second.Callback());
    // Only two requests have been sent, so this id belongs to neither. Killing it answers false,
    // and its progress is -1, which sets it apart from a real request at 0.
    EXPECT_FALSE(QFNet::KillRequest(id + 7));
    EXPECT_EQ(QFNet::GetUploadProgress(id + 7), -1);
    EXPECT_GE(QFNet::GetUploadProgress(id), 0);
    EXPECT_TRUE(QFNet::KillRequest(id));
    // Killing only marks the end of the request; the callback comes in a later frame, not inside
    // KillRequest.
    EXPECT_EQ(first.count, 0);
    QFNet::KillAllRequests();
    // Killed requests stop counting as active at once, although their callbacks are still to come.
    // A caller that waits for zero may therefore get there before the last callback.
    EXPECT_EQ(QFNet::ActiveRequestCount(), 0);
    ASSERT_TRUE(PumpUntil([&] { return first.count > 0 && second.count > 0; }));
    RunFrames(3);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_TRUE(first.last.IsError());
    EXPECT_TRUE(second.last.IsError());
}

// A server timestamp of 0 means no stamp: the clock stays unrefreshed and no sync time is saved. A
// real stamp does refresh it.
TEST_F(Transport, RepliesSetTheClockOnlyWithAStamp) {
    LoopbackBackend zero([](const auto&) { return LoopbackBackend::Envelope("null", 0); });
    UseSettings(Settings(zero.Url()));
    Calls calls;
    QFNet::SendPostRequest("events", {}, QFRequestBody{}, calls.Callback());
    ASSERT_TRUE(PumpUntil([&] { return calls.count == 1; }));
    EXPECT_FALSE(QFNetTime::RefreshedSinceStartOrResume());
    EXPECT_FALSE(engine::Preferences::Has("QFNet_Time_LastSync"));

    const long long ahead = QFNetTime::GetLocalUTCNowTimestamp() + 3'600'000;
    LoopbackBackend stamped([&](const auto&) { return LoopbackBackend::Envelope("null", ahead); });
    UseSettings(Settings(stamped.Url()));
    QFNet::SendPostRequest("events", {}, QFRequestBody{}, calls.Callback());
    ASSERT_TRUE(PumpUntil([&] { return calls.count == 2; }));
    EXPECT_TRUE(QFNetTime::RefreshedSinceStartOrResume());
    // The stamp lies 3,600,000 ms, one hour, ahead of local time, and a server that is ahead gives
    // a positive offset. The 2 seconds of tolerance cover the time between making the stamp and
    // handling the reply.
    EXPECT_NEAR(double(QFNetTime::OffsetFromServerMilliseconds()), 3'600'000.0, 2'000.0);
}
