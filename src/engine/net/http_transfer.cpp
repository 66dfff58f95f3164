/*
 * Drives one transfer through curl, from checking the address to filling in the response.
 * StartTransfer gives curl the request and the address of the Transfer, and the callbacks then
 * write body, headers and progress into it while the multi handle runs. Each transfer ends in
 * FinishWithFailure or FinishFromCurl, which release the handle and set the status and error. All
 * transfers share one multi handle.
 */
#include "engine/net/http_transfer.hpp"

#include <string_view>

namespace engine::detail {

namespace {

std::string TrimHeaderText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// May run many times for one reply, each call adding a piece. curl takes any return value other
// than the number of bytes offered as a failure and stops the transfer.
size_t OnHttpBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    t.response.body.insert(t.response.body.end(), data, data + size * count);
    return size * count;
}

size_t OnHttpHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new status line (after "100 Continue" or a redirect) starts the headers afresh.
        t.statusLine = TrimHeaderText(line);
        t.response.headers = {};
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        t.response.headers.Set(TrimHeaderText(line.substr(0, colon)), TrimHeaderText(line.substr(colon + 1)));
    }
    return size * count;
}

int OnHttpProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto& t = *static_cast<Transfer*>(user);
    t.downTotal = downTotal;
    t.downNow = downNow;
    t.upTotal = upTotal;
    t.upNow = upNow;
    // Any other value (apart from curl's own continue code) would make curl abort the transfer.
    return 0;
}

}  // namespace

CURLM* SharedMulti() {
    static CURLM* multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

// A bare endpoint such as "users" would otherwise be taken as a host name and looked up.
std::string CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    // With no flags set curl guesses no scheme, so "users" already fails to parse.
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

// Can be called again, since both pointers are cleared. The handle leaves the multi handle before
// it is cleaned up, and the header list is freed last because the handle uses it.
void ReleaseHandle(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(SharedMulti(), t.easy);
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
    // Never left empty, because an empty error means success to HttpResponse.
    t.response.error = error.empty() ? "Network failure" : std::move(error);
}

void FinishFromCurl(Transfer& t, CURLcode code) {
    if (code != CURLE_OK) {
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the code is used.
        FinishWithFailure(t, t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(code));
        return;
    }
    long status = 0;
    // Has to be read before ReleaseHandle destroys the handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    ReleaseHandle(t);
    t.finished = true;
    t.response.status = static_cast<int>(status);
    // A 404 takes its status line as the error, such as "HTTP/1.1 404 Not Found". Status 0 counts
    // as an error too, even though curl reported success.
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
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnHttpBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHttpHeaderLine);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnHttpProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    if (rq.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(rq.timeoutSeconds));

    if (rq.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        // Replaces only the verb: a "PUT" still runs through curl's POST machinery below, which
        // sends the body.
        if (rq.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, rq.method.c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(rq.body.size()));
        // curl does not copy the body, so the request must stay unchanged until the handle is
        // released. The empty string stands in for an empty body, because with a null pointer curl
        // would ask its read callback for data.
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

    // On refusal the handle and header list stay in `t`; Send's failure path frees them.
    return curl_multi_add_handle(SharedMulti(), e) == CURLM_OK;
}

}  // namespace engine::detail
