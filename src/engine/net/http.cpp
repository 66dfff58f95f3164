#include "engine/net/http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace {

constexpr const char* ABORTED_TEXT = "Request aborted";

struct Transfer {
    int id = 0;
    HttpRequest request;
    HttpCallback done;
    bool hasOwner = false;
    std::shared_ptr<Tracked::Life> ownerLife;
    int64_t deliverFrame = 0;  // never in the frame that started it

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    curl_off_t upNow = 0, upTotal = 0, downNow = 0, downTotal = 0;

    bool finished = false;
    HttpResponse response;
};

struct HttpState {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    int nextId = 0;
    bool installed = false;
};

HttpState& State() {
    static HttpState state;
    return state;
}

CURLM* Multi() {
    auto& s = State();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

Transfer* FindTransfer(int id) {
    for (auto& t : State().transfers)
        if (t->id == id) return t.get();
    return nullptr;
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    t.response.body.insert(t.response.body.end(), data, data + size * count);
    return size * count;
}

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue" or a redirect) starts the headers afresh.
        t.statusLine = Trim(line);
        t.response.headers = {};
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response.headers.Set(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto& t = *static_cast<Transfer*>(user);
    t.downTotal = downTotal;
    t.downNow = downNow;
    t.upTotal = upTotal;
    t.upNow = upNow;
    return 0;
}

/// Only http and https with a host: a bare endpoint such as "users" would otherwise be taken as a host name.
std::string CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || !*host) {
        problem = "Invalid address '" + url + "'";
    } else if (std::string_view(scheme) != "http" && std::string_view(scheme) != "https") {
        problem = "Unsupported address scheme '" + std::string(scheme) + "'";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return problem;
}

void ReleaseHandle(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(Multi(), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
}

void FinishWithFailure(Transfer& t, std::string error) {
    ReleaseHandle(t);
    t.finished = true;
    t.response.status = 0;
    t.response.error = error.empty() ? "Network failure" : std::move(error);
}

void FinishFromCurl(Transfer& t, CURLcode code) {
    if (code != CURLE_OK) {
        FinishWithFailure(t, t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(code));
        return;
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    ReleaseHandle(t);
    t.finished = true;
    t.response.status = static_cast<int>(status);
    if (status >= 400 || status == 0)
        t.response.error = t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine;
}

bool StartTransfer(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const auto& rq = t.request;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, rq.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (rq.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(rq.timeoutSeconds));

    if (rq.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        if (rq.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, rq.method.c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, rq.body.empty() ? "" : reinterpret_cast<const char*>(rq.body.data()));
    }

    for (const auto& [name, value] : rq.headers.Entries()) {
        // "Name;" is how curl sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // Without this curl waits for a "100 Continue" before sending larger bodies.
    if (!rq.headers.Find("Expect")) t.headerList = curl_slist_append(t.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    return curl_multi_add_handle(Multi(), e) == CURLM_OK;
}

float Fraction(const Transfer& t, curl_off_t now, curl_off_t total) {
    if (t.finished) return 1.f;
    if (total <= 0) return 0.f;
    return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.f, 1.f);
}

}  // namespace

void Http::Install() {
    auto& s = State();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(Phase::Input, "http", [] { Pump(); });
}

int Http::Send(HttpRequest request, HttpCallback done, const Tracked* owner) {
    auto& s = State();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    t->hasOwner = owner != nullptr;
    if (owner) t->ownerLife = owner->LifeToken();
    t->deliverFrame = Time::FrameCount() + 1;
    t->response.id = t->id;

    if (auto problem = CheckAddress(t->request.url); !problem.empty()) {
        FinishWithFailure(*t, std::move(problem));
    } else if (!StartTransfer(*t)) {
        FinishWithFailure(*t, "Could not start the transfer");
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
    Transfer* t = FindTransfer(id);
    if (!t || t->finished) return false;
    FinishWithFailure(*t, ABORTED_TEXT);
    return true;
}

void Http::AbortAll() {
    for (auto& t : State().transfers)
        if (!t->finished) FinishWithFailure(*t, ABORTED_TEXT);
}

float Http::UploadProgress(int id) {
    const Transfer* t = FindTransfer(id);
    return t ? Fraction(*t, t->upNow, t->upTotal) : -1.f;
}

float Http::DownloadProgress(int id) {
    const Transfer* t = FindTransfer(id);
    return t ? Fraction(*t, t->downNow, t->downTotal) : -1.f;
}

bool Http::IsActive(int id) {
    const Transfer* t = FindTransfer(id);
    return t && !t->finished;
}

int Http::ActiveCount() {
    const auto& all = State().transfers;
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& t) { return !t->finished; }));
}

void Http::Pump() {
    auto& s = State();
    if (s.transfers.empty()) return;

    // Nobody waits for the reply of an owner that is gone: stop its transfer and forget it.
    std::erase_if(s.transfers, [](const auto& t) {
        if (!t->hasOwner || t->ownerLife->alive) return false;
        ReleaseHandle(*t);
        return true;
    });

    int running = 0;
    curl_multi_perform(Multi(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) FinishFromCurl(*t, msg->data.result);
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
        if (!t->done || (t->hasOwner && !t->ownerLife->alive)) continue;
        Faults::Guard("http callback", [&] { t->done(t->response); });
    }
}

void Http::WaitForActivity(int milliseconds) {
    if (State().transfers.empty()) return;
    curl_multi_poll(Multi(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace engine
