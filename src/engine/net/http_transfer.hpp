#pragma once
// One HTTP transfer and its curl handle; private to the network code, which is why curl shows here.
#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/http.hpp"

namespace engine::detail {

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

/// The one multi handle all transfers run on, made at first use.
CURLM* SharedMulti();
/// Only http and https with a host; returns what is wrong, or nothing.
std::string CheckAddress(const std::string& url);
/// Sets the easy handle up from the request and adds it to the multi handle; false when curl refused.
bool StartTransfer(Transfer& t);
/// Frees the curl handles; the transfer keeps its response.
void ReleaseHandle(Transfer& t);
void FinishWithFailure(Transfer& t, std::string error);
void FinishFromCurl(Transfer& t, CURLcode code);

}  // namespace engine::detail
