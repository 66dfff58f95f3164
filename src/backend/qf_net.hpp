#pragma once
// The one door to the game's backend. A service fills a request record and posts it to an endpoint;
// its callback gets exactly one Response on the main thread, in a later frame, whatever happens:
//
//   QFNet::SendPostRequest("/config", {}, QFRequestConfig{...}, [](const QFNet::Response& r) { ... });
//
// The body is the record inside a typed envelope, gzipped in release builds. A failure to reach the
// backend is retried up to the settings' attempts; an HTTP error is not.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/net_settings.hpp"
#include "backend/shared/envelope.hpp"
#include "engine/core/ordered_map.hpp"

namespace engine {
struct HttpResponse;
}

namespace Quillfen::Networking {

using HeaderMap = engine::OrderedMap<std::string, std::string>;
using SuccessFailDelegate = std::function<void(bool)>;

class QFNet {
public:
    struct Response {
        std::optional<std::string> error;  // empty or absent on success
        std::optional<std::string> json;   // the payload text
        bool IsError() const { return error && !error->empty(); }
    };
    using RequestCompleteDelegate = std::function<void(const Response&)>;

    struct Request;

    static constexpr const char* PARSE_FAILURE = "Failed to parse response as QFResponseData.";
    static constexpr const char* SETTINGS_MISSING = "The backend settings are missing.";

    /// The request's id, or -1 when nothing was sent (a reserved caller header, missing settings).
    static int SendPostRequest(const std::string& endpoint, const HeaderMap& headers, const QFRequestBody& body,
                               RequestCompleteDelegate onComplete);
    static int SendPostRequest(ServerType server, const std::string& endpoint, const HeaderMap& headers,
                               const QFRequestBody& body, RequestCompleteDelegate onComplete);
    /// As above, writing no log lines at all.
    static int SendSilentPost(ServerType server, const std::string& endpoint, const HeaderMap& headers,
                              const QFRequestBody& body, RequestCompleteDelegate onComplete);

    /// Its callback still comes, with the abort's error text.
    static bool KillRequest(int id);
    static void KillAllRequests();
    static float GetUploadProgress(int id);
    static float GetDownloadProgress(int id);
    static int ActiveRequestCount();

    /// appVersion, packedVersion, platform, project and utcOffset, fixed at first use.
    static const HeaderMap& DefaultHeaders();
    static bool RestrictedTracking();
    static void SetRestrictedTracking(bool on);

    /// Starts the transport and the connectivity probe once; the app calls it before the first scene.
    static void Init();

    /// The address join: exactly one slash between the server address and the endpoint.
    static std::string GetCompleteUrl(ServerType server, const std::string& endpoint);
    static bool ShouldCompressTraffic();

    // Set by the identity service: the "UserId" header, and who reconnects when tracking is allowed again.
    static void SetCurrentUserId(std::optional<std::string> id);
    static void SetTrackingAllowedHandler(std::function<void()> handler);

    /// Forgets requests, ids and headers, as at the start of a run (tests).
    static void Reset();

private:
    static int Post(ServerType server, const std::string& endpoint, const HeaderMap& headers, const QFRequestBody& body,
                    RequestCompleteDelegate onComplete, bool silent);
    static bool AreHeadersValid(const HeaderMap& headers);
    static void TrySend(const std::shared_ptr<Request>& request);
    static void OnRequestComplete(const std::shared_ptr<Request>& request, const engine::HttpResponse& reply);
};

}  // namespace Quillfen::Networking
