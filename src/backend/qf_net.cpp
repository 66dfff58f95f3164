/*
 * Sends POST requests to the backend and hands each reply to the caller's callback. The public
 * send methods meet in Post, which builds a Request and passes it to TrySend; the engine's answer
 * returns to OnRequestComplete, which either sends again or ends the request and turns the reply
 * into a Response. One TransportState holds the active requests, the cached default headers, the
 * user id and the tracking handler. Killing and progress queries find a request in that list by
 * its id, so they work only until it is finished.
 */
#include "backend/qf_net.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "backend/net_log.hpp"
#include "backend/net_time.hpp"
#include "backend/qf_connect.hpp"
#include "backend/shared/version_utils.hpp"
#include "engine/core/time.hpp"
#include "engine/core/timers.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/net/compression.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking {

namespace {
constexpr const char* RESTRICTED_TRACKING_KEY = "QFNet_RestrictedTracking";
constexpr const char* PRODUCT_NAME = "Knickets";
constexpr const char* CONTENT_TYPE = "application/json;";
// A reply larger than this is not read: no backend answer comes near it.
constexpr size_t MAX_REPLY_BYTES = 16 * 1024 * 1024;
// A floating-point divisor, so that half-hour zones survive: 19800 seconds become 5.5, not 5.
constexpr double SECONDS_PER_HOUR = 3600.0;
}  // namespace

// Shared by the active list and the engine's reply callback, so it outlives its removal from the
// list while a reply is still due.
struct QFNet::Request {
    int RequestID = 0;
    bool silenceLogs = false;
    std::string url;
    std::vector<uint8_t> postBytes;
    // Sends still allowed; TrySend takes one off before each send.
    int attempts = 0;
    int transfer = -1;  // the engine's transfer id; -1 before the first send
    RequestCompleteDelegate onComplete;
    HeaderMap headers;
    int64_t clientSendTimestamp = 0;
};

namespace {

struct TransportState {
    // Counts up from 0, so an id is never the -1 that stands for "nothing sent".
    int nextId = 0;
    std::vector<std::shared_ptr<QFNet::Request>> activeRequests;
    std::optional<HeaderMap> defaultHeaders;
    std::optional<std::string> currentUserId;
    std::function<void()> trackingAllowed;
};
TransportState& Transport() {
    static TransportState state;
    return state;
}

// Silence belongs to the request, so its retries and its kill stay quiet too, whatever the log
// settings say.
LoggingMode RequestsMode(const QFNet::Request& r) {
    return r.silenceLogs ? LoggingMode::Silent : QFNetLogSettings::Instance().Requests();
}

/// The reply as text; nothing when there is none or it cannot be read (a cut-off gzip stream, say).
std::optional<std::string> TryExtractStringResponse(const engine::HttpResponse& reply) {
    // The limit is tested on the bytes as received and handed to the unpacking as well, because a
    // small gzip body can grow far beyond its own size.
    if (reply.body.empty() || reply.body.size() > MAX_REPLY_BYTES) return std::nullopt;
    if (engine::Compression::LooksGzipped(reply.body)) {
        return engine::Compression::GunzipToString(reply.body, MAX_REPLY_BYTES);
    }
    return reply.Text();
}

// Turns an empty error into an absent one, so a good reply carries no error at all.
std::optional<std::string> ErrorText(const std::string& error) {
    return error.empty() ? std::nullopt : std::optional<std::string>(error);
}

}  // namespace

// With the address "host/" the endpoint "/config" loses its slash, and with "host" the endpoint
// "config" gains one; both give "host/config". Without settings or a server address the endpoint
// comes back unchanged.
std::string QFNet::GetCompleteUrl(ServerType, const std::string& endpoint) {
    const QFNetSettings* settings = QFNetSettings::Instance();
    const std::string address = settings ? settings->Server() : std::string();
    if (address.empty()) return endpoint;
    const bool addressSlash = address.back() == '/';
    const bool endpointSlash = !endpoint.empty() && endpoint.front() == '/';
    if (addressSlash && endpointSlash) return address + endpoint.substr(1);
    if (addressSlash || endpointSlash) return address + endpoint;
    return address + "/" + endpoint;
}

// Missing settings count as CompressOnRelease, where the answer depends on whether the build
// targets staging.
bool QFNet::ShouldCompressTraffic() {
    const QFNetSettings* settings = QFNetSettings::Instance();
    const CompressionMode mode = settings ? settings->compression : CompressionMode::CompressOnRelease;
    switch (mode) {
        case CompressionMode::CompressAll:
            return true;
        case CompressionMode::CompressOnRelease:
            return !QFNetSettings::ShouldTargetStaging();
        case CompressionMode::None:
            return false;
    }
    // Reached only by a mode value outside the three named ones.
    return false;
}

// Built at the first call and then reused, so a later change of the UTC offset does not show until
// Reset. The returned reference points into the transport state; fetch it again after a Reset.
const HeaderMap& QFNet::DefaultHeaders() {
    auto& headers = Transport().defaultHeaders;
    if (headers) return *headers;
    headers.emplace();
    const std::string version = VersionUtils::GetSafeVersionString(engine::DeviceFacts::Get().appVersion);
    headers->Set("appVersion", version);
    headers->Set("packedVersion", std::to_string(VersionUtils::GetVersionInteger(version)));
    headers->Set("platform", QFNetSettings::Platform().value_or(""));
    headers->Set("project", PRODUCT_NAME);
    headers->Set("utcOffset", fmt::format("{}", engine::WallClock::UtcOffsetSeconds() / SECONDS_PER_HOUR));
    return *headers;
}

// Goes through the whole map instead of stopping at the first hit, so every reserved key gets its
// own log line. Only the keys of DefaultHeaders count as reserved.
bool QFNet::AreHeadersValid(const HeaderMap& headers) {
    bool valid = true;
    for (const auto& [key, value] : headers) {
        if (!DefaultHeaders().Contains(key)) continue;
        QFNetLog::Error(fmt::format("Unable to set header for {} this header key is reserved.", key),
                        QFNetLogSettings::Instance().Requests());
        valid = false;
    }
    return valid;
}

int QFNet::SendPostRequest(const std::string& endpoint, const HeaderMap& headers, const QFRequestBody& body,
                           RequestCompleteDelegate onComplete) {
    return Post(ServerType::Default, endpoint, headers, body, std::move(onComplete), false);
}
int QFNet::SendPostRequest(ServerType server, const std::string& endpoint, const HeaderMap& headers,
                           const QFRequestBody& body, RequestCompleteDelegate onComplete) {
    return Post(server, endpoint, headers, body, std::move(onComplete), false);
}
int QFNet::SendSilentPost(ServerType server, const std::string& endpoint, const HeaderMap& headers,
                          const QFRequestBody& body, RequestCompleteDelegate onComplete) {
    return Post(server, endpoint, headers, body, std::move(onComplete), true);
}

// Checks come first, so a refused call uses up no id and leaves nothing in the active list.
int QFNet::Post(ServerType server, const std::string& endpoint, const HeaderMap& headers, const QFRequestBody& body,
                RequestCompleteDelegate onComplete, bool silent) {
    if (!AreHeadersValid(headers)) return -1;
    const QFNetSettings* settings = QFNetSettings::Instance();
    if (!settings) {
        // Still one answer, and never inside this call.
        if (onComplete) engine::Timers::Post([cb = std::move(onComplete)] { cb(Response{SETTINGS_MISSING, {}}); });
        return -1;
    }
    auto request = std::make_shared<Request>();
    request->RequestID = Transport().nextId++;
    request->silenceLogs = silent;
    request->url = GetCompleteUrl(server, endpoint);
    request->onComplete = std::move(onComplete);
    request->headers = headers;
    // The total number of sends, not of extra ones. With 3, the sends leave 2, 1 and 0, and a
    // network failure after the third goes to the caller. With 0 there is still one send, since
    // the count is only tested after a failure.
    request->attempts = settings->sendAttempts;
    // The body is written and packed once here; a retry sends the same bytes even if the caller's
    // record has changed or gone.
    const std::string text = QFNetMessage::Write(body);
    request->postBytes = ShouldCompressTraffic() ? engine::Compression::Gzip(std::string_view(text))
                                                 : std::vector<uint8_t>(text.begin(), text.end());
    TrySend(request);
    Transport().activeRequests.push_back(request);
    return request->RequestID;
}

// Makes one attempt, the first or a repeat. Headers are put together anew each time, so a retry
// carries the user id and the tracking choice of that moment.
void QFNet::TrySend(const std::shared_ptr<Request>& request) {
    --request->attempts;
    QFNetLog::Info("Attempting request to url: " + request->url, RequestsMode(*request));
    const std::string encoding = ShouldCompressTraffic() ? "gzip" : "identity";
    engine::Headers headers{
        {"Accept-Encoding", encoding}, {"Content-encoding", encoding}, {"Content-Type", CONTENT_TYPE}};
    for (const auto& [key, value] : DefaultHeaders()) headers.Set(key, value);
    if (Transport().currentUserId) headers.Set("UserId", *Transport().currentUserId);
    if (RestrictedTracking()) headers.Set("restrictedTracking", "true");
    for (const auto& [key, value] : request->headers) headers.Set(key, value);

    const QFNetSettings* settings = QFNetSettings::Instance();
    // Taken anew for each attempt: the logged duration and the server clock offset must be
    // measured from the send that was answered, not from an earlier failed one.
    request->clientSendTimestamp = QFNetTime::GetLocalUTCNowTimestamp();
    // Each attempt gets a new transfer id, which replaces the old one so that a kill or a progress
    // query reaches the running transfer.
    request->transfer = engine::Http::Post(
        request->url, request->postBytes, std::move(headers),
        [request](const engine::HttpResponse& reply) { OnRequestComplete(request, reply); }, nullptr,
        settings ? settings->requestTimeoutSeconds : 0);
}

// Ends an attempt. The order matters: retry first, then removal from the active list, then the
// callback, so that a callback asking for ActiveRequestCount no longer finds its own request
// there.
void QFNet::OnRequestComplete(const std::shared_ptr<Request>& request, const engine::HttpResponse& reply) {
    const LoggingMode mode = RequestsMode(*request);
    QFNetLog::Info(
        fmt::format("Request completed in {} ms.", QFNetTime::GetLocalUTCNowTimestamp() - request->clientSendTimestamp),
        mode);
    // Only a failure to get through is repeated. The request stays in the active list meanwhile,
    // under the same id.
    if (reply.IsNetworkFailure() && request->attempts > 0) {
        QFNetLog::Error(reply.error, mode);
        TrySend(request);
        return;
    }
    auto& active = Transport().activeRequests;
    active.erase(std::remove(active.begin(), active.end(), request), active.end());
    request->transfer = -1;
    if (!request->onComplete) return;
    // Taken out first, so a callback that posts again, or a late duplicate, cannot call it twice.
    const RequestCompleteDelegate done = std::move(request->onComplete);
    // A moved-from std::function is left in an unspecified state, so it has to be emptied by hand
    // for the check above to hold.
    request->onComplete = nullptr;

    const std::optional<std::string> text = TryExtractStringResponse(reply);
    // The backend may explain a refusal in its body. That message is preferred; when the body is
    // missing, unreadable or has no message, the reply's own error text is used.
    if (reply.status >= 400 || reply.IsNetworkFailure()) {
        QFNetBadRequest bad;
        if (text && FromJson(*text, bad, JsonMode::Typed) && !bad.Message.empty()) {
            QFNetLog::Error(bad.Message, mode);
            done(Response{bad.Message, std::nullopt});
        } else {
            done(Response{ErrorText(reply.error), std::nullopt});
        }
        return;
    }
    QFResponseData data;
    if (!text || text->empty() || !FromJson(*text, data, JsonMode::Typed)) {
        done(Response{PARSE_FAILURE, std::nullopt});
        return;
    }
    // Done before the callback, so that code run from it already sees the corrected clock. A
    // timestamp of 0 or less is ignored.
    if (data.serverTimestamp > 0) QFNetTime::SetOffsetFromRequest(request->clientSendTimestamp, data);
    done(Response{ErrorText(reply.error), data.responseData.StringValue()});
}

// Searches from the newest request back. The id of a finished request is unknown here and gives
// false, like one that never existed.
bool QFNet::KillRequest(int id) {
    auto& active = Transport().activeRequests;
    for (auto it = active.rbegin(); it != active.rend(); ++it) {
        if ((*it)->RequestID != id) continue;
        // A copy of the pointer, not a reference into the list, since the element is erased below.
        const auto request = *it;
        QFNetLog::Info(fmt::format("Killing request {}", id), RequestsMode(*request));
        // Without this the abort could count as a network failure with attempts left and the
        // request would be sent again.
        request->attempts = 0;
        engine::Http::Abort(request->transfer);
        // A reverse iterator's base lies one element further on, so step once before converting.
        // For the last of three, base() is the end and next(it).base() is index 2, the element
        // meant.
        active.erase(std::next(it).base());
        return true;
    }
    QFNetLog::Error(fmt::format("Failed to locate active request '{}' to terminate.", id),
                    QFNetLogSettings::Instance().Requests());
    return false;
}

void QFNet::KillAllRequests() {
    // The list is moved out first, so nothing that alters the active list during the aborts can
    // disturb this loop.
    auto requests = std::move(Transport().activeRequests);
    Transport().activeRequests.clear();
    for (const auto& request : requests) {
        request->attempts = 0;
        engine::Http::Abort(request->transfer);
    }
}

namespace {
// Gives -1 only when no active request has the id. One without a transfer reports 0, and a
// negative figure from the engine is raised to 0 so the two cases stay apart.
float Progress(int id, float (*of)(int)) {
    for (const auto& request : Transport().activeRequests) {
        if (request->RequestID != id) continue;
        if (request->transfer < 0) return 0;
        return std::max(0.f, of(request->transfer));
    }
    return -1;
}
}  // namespace

float QFNet::GetUploadProgress(int id) {
    return Progress(id, &engine::Http::UploadProgress);
}
float QFNet::GetDownloadProgress(int id) {
    return Progress(id, &engine::Http::DownloadProgress);
}
int QFNet::ActiveRequestCount() {
    return int(Transport().activeRequests.size());
}

bool QFNet::RestrictedTracking() {
    return engine::Preferences::GetInt(RESTRICTED_TRACKING_KEY, 0) == 1;
}

// The choice is stored before the handler runs, so a handler that asks RestrictedTracking gets the
// new value. It runs only on the change from restricted to allowed.
void QFNet::SetRestrictedTracking(bool on) {
    if (on == RestrictedTracking()) return;
    engine::Preferences::SetInt(RESTRICTED_TRACKING_KEY, on ? 1 : 0);
    if (!on && Transport().trackingAllowed) Transport().trackingAllowed();
}

void QFNet::SetCurrentUserId(std::optional<std::string> id) {
    Transport().currentUserId = std::move(id);
}
void QFNet::SetTrackingAllowedHandler(std::function<void()> handler) {
    Transport().trackingAllowed = std::move(handler);
}

void QFNet::Init() {
    engine::Http::Install();
    QFConnect::Init();
}

// Transfers are aborted first, while their ids are still known; replacing the state drops the
// list. The saved tracking choice is in the preferences and stays.
void QFNet::Reset() {
    KillAllRequests();
    Transport() = TransportState{};
}

}  // namespace Quillfen::Networking
