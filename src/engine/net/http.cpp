/*
 * Keeps a table of running and finished transfers and moves them along once per input phase. Send
 * puts every request into the table, even one that failed at once, and Pump later drives curl,
 * marks what has ended and hands the responses to their callbacks. Finishing and delivering are
 * separate steps: a finished transfer stays in the table until its delivery frame. Abort and the
 * failure paths therefore only mark a transfer, and Pump alone calls back.
 */
#include "engine/net/http.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/net/http_transfer.hpp"

namespace engine {

using detail::Transfer;

namespace {

constexpr const char* ABORTED_TEXT = "Request aborted";

// Transfers are held by pointer because curl keeps their addresses; they must stay put while the
// vector grows or loses entries.
struct HttpTableData {
    std::vector<std::unique_ptr<Transfer>> transfers;
    int nextId = 0;
    bool installed = false;
};

HttpTableData& HttpTable() {
    static HttpTableData state;
    return state;
}

Transfer* FindHttpTransfer(int id) {
    for (auto& t : HttpTable().transfers)
        if (t->id == id) return t.get();
    return nullptr;
}

float ProgressFraction(const Transfer& t, curl_off_t now, curl_off_t total) {
    if (t.finished) return 1.f;
    // curl reports a total of 0 while the size is unknown, which would otherwise divide by zero.
    if (total <= 0) return 0.f;
    return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.f, 1.f);
}

}  // namespace

void Http::Install() {
    auto& s = HttpTable();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(Phase::Input, "http", [] { Pump(); });
}

int Http::Send(HttpRequest request, HttpCallback done, const Tracked* owner) {
    auto& s = HttpTable();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    t->hasOwner = owner != nullptr;
    // The token is shared, so it can still be asked whether the owner lives after the owner itself
    // is gone.
    if (owner) t->ownerLife = owner->LifeToken();
    // A request sent in frame 10 is delivered in frame 11 at the earliest, even when it fails
    // before Send returns.
    t->deliverFrame = Time::FrameCount() + 1;
    t->response.id = t->id;

    if (auto problem = detail::CheckAddress(t->request.url); !problem.empty()) {
        detail::FinishWithFailure(*t, std::move(problem));
    } else if (!detail::StartTransfer(*t)) {
        detail::FinishWithFailure(*t, "Could not start the transfer");
    }
    const int id = t->id;
    s.transfers.push_back(std::move(t));
    return id;
}

int Http::Post(std::string url, std::vector<uint8_t> body, Headers headers, HttpCallback done, const Tracked* owner,
               int timeoutSeconds) {
    return Send({"POST", std::move(url), std::move(headers), std::move(body), timeoutSeconds}, std::move(done), owner);
}

int Http::Get(std::string url, HttpCallback done, const Tracked* owner, int timeoutSeconds) {
    return Send({"GET", std::move(url), {}, {}, timeoutSeconds}, std::move(done), owner);
}

bool Http::Abort(int id) {
    Transfer* t = FindHttpTransfer(id);
    if (!t || t->finished) return false;
    detail::FinishWithFailure(*t, ABORTED_TEXT);
    return true;
}

void Http::AbortAll() {
    for (auto& t : HttpTable().transfers)
        if (!t->finished) detail::FinishWithFailure(*t, ABORTED_TEXT);
}

float Http::UploadProgress(int id) {
    const Transfer* t = FindHttpTransfer(id);
    return t ? ProgressFraction(*t, t->upNow, t->upTotal) : -1.f;
}

float Http::DownloadProgress(int id) {
    const Transfer* t = FindHttpTransfer(id);
    return t ? ProgressFraction(*t, t->downNow, t->downTotal) : -1.f;
}

bool Http::IsActive(int id) {
    const Transfer* t = FindHttpTransfer(id);
    return t && !t->finished;
}

int Http::ActiveCount() {
    const auto& all = HttpTable().transfers;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& t) { return !t->finished; }));
}

void Http::Pump() {
    auto& s = HttpTable();
    if (s.transfers.empty()) return;

    // Nobody waits for the reply of an owner that is gone: stop its transfer and forget it.
    std::erase_if(s.transfers, [](const auto& t) {
        if (!t->hasOwner || t->ownerLife->alive) return false;
        // Must come before the transfer is destroyed, since the curl handle still points into it.
        detail::ReleaseHandle(*t);
        return true;
    });

    int running = 0;
    curl_multi_perform(detail::SharedMulti(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(detail::SharedMulti(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        // Reads back the Transfer pointer that StartTransfer stored in the handle. The result code
        // is passed by value because finishing removes the handle, and the message does not
        // outlive that.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) detail::FinishFromCurl(*t, msg->data.result);
    }

    // Taken out of the list first: callbacks may send, abort or pump again.
    std::vector<std::unique_ptr<Transfer>> due;
    const int64_t frame = Time::FrameCount();
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        if ((*it)->finished && frame >= (*it)->deliverFrame) {
            due.push_back(std::move(*it));
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : due) {
        // Asked again for each delivery, because an earlier callback in this batch may have
        // destroyed the owner of a later one.
        if (!t->done || (t->hasOwner && !t->ownerLife->alive)) continue;
        Faults::Guard("http callback", [&] { t->done(t->response); });
    }
}

void Http::WaitForActivity(int milliseconds) {
    if (HttpTable().transfers.empty()) return;
    // Only waits; the data moves in the next Pump.
    curl_multi_poll(detail::SharedMulti(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
