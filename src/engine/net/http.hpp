#pragma once
// Asynchronous HTTP on the main thread. Transfers run inside the frame's input phase, also at time
// scale 0, and a finished one is delivered in a later frame than the call that started it, never
// inside that call: not for an abort, an instant failure or an address that cannot be used either.
//
// A reply is one of three things:
//   network failure   status 0, a non-empty error (no connection, time-out, abort, bad address)
//   HTTP error        status >= 400, the body still readable, a non-empty error
//   success           a status below 400 and an empty error
//
//   Http::Post(url, body, headers, [](const HttpResponse& r) { ... }, this);
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/net/headers.hpp"

namespace engine {

struct HttpRequest {
    std::string method = "POST";
    std::string url;
    Headers headers;
    std::vector<uint8_t> body;
    /// Whole seconds for the entire transfer; 0 waits as long as it takes.
    int timeoutSeconds = 0;
};

struct HttpResponse {
    int id = -1;
    /// 0 when no HTTP reply arrived.
    int status = 0;
    Headers headers;
    std::vector<uint8_t> body;
    /// Empty on success only.
    std::string error;

    bool IsError() const { return !error.empty(); }
    bool IsNetworkFailure() const { return status == 0 && IsError(); }
    std::string Text() const { return {body.begin(), body.end()}; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class Http {
public:
    /// Pumps transfers in the input phase. Safe to call more than once.
    static void Install();

    /// Starts a transfer and returns its id (ids are never reused in a run). The callback runs on the main
    /// thread in a later frame; with an owner, it is dropped silently once the owner is gone.
    static int Send(HttpRequest request, HttpCallback done, const Tracked* owner = nullptr);
    static int Post(std::string url, std::vector<uint8_t> body, Headers headers, HttpCallback done,
                    const Tracked* owner = nullptr, int timeoutSeconds = 0);
    static int Get(std::string url, HttpCallback done, const Tracked* owner = nullptr, int timeoutSeconds = 0);

    /// Stops a transfer; its callback still comes, in a later frame, as a network failure. False when no
    /// unfinished transfer has the id.
    static bool Abort(int id);
    static void AbortAll();

    /// 0..1 (1 once finished); -1 when no undelivered transfer has the id, 0 until the size is known.
    static float UploadProgress(int id);
    static float DownloadProgress(int id);
    static bool IsActive(int id);
    static int ActiveCount();

    /// One round of transfers and deliveries; the input phase calls it.
    static void Pump();
    /// Blocks until a socket is ready or the time is up; for tests and tools that wait on the network.
    static void WaitForActivity(int milliseconds);
};

}  // namespace engine
