#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/http/http_message.h"

namespace qv {

// One request in the form that libcurl runs, and the answer as it comes in.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Null if the request cannot be sent as it stands.
    CURL* Handle() const { return _handle.get(); }

    HttpResponse TakeResponse(CURLcode result);

private:
    void SetMethodAndBody();
    void SetHeaders();
    static size_t OnBody(char* bytes, size_t, size_t count, void* self);
    static size_t OnHeader(char* bytes, size_t, size_t count, void* self);

    HttpRequest _request;
    HttpResponse _response;
    bool _isTooLarge = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{nullptr, curl_easy_cleanup};
};

}  // namespace qv
