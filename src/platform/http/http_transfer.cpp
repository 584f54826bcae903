/*
 * Translates a request into the options of a libcurl handle and gathers the answer through two
 * callbacks. The constructor sets everything up, libcurl then calls OnHeader and OnBody as data
 * arrives, and TakeResponse turns the result into a response at the end. libcurl keeps pointers to
 * this object, its body and its header list, so the object must stay in place until the transfer
 * is over.
 */
#include "platform/http/http_transfer.h"

#include <algorithm>

#include "platform/http/url.h"

namespace qv {

namespace {

// A line break would let a value add headers of its own.
bool IsOneLine(std::string_view text) {
    // The length is stated because the null character would otherwise end the literal. It is
    // looked for because libcurl takes these texts as C strings and would cut them there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsWellFormed(const HttpRequest& request) {
    return IsOneLine(request.method) && IsOneLine(request.url) &&
           std::ranges::all_of(request.headers,
                               [](const auto& header) { return IsOneLine(header.first + header.second); });
}

HttpError ErrorOf(CURLcode result) {
    switch (result) {
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::BadRequest;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return HttpError::Certificate;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        default:
            return HttpError::Connection;
    }
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
    // The handle stays null for a malformed request, which the transport answers with BadRequest
    // and never runs.
    if (IsWellFormed(_request)) _handle.reset(curl_easy_init());
    CURL* handle = Handle();
    if (!handle) return;
    curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 256L * 1024);
    // Other schemes that libcurl may know, such as file, end as BadRequest.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // With 2, the certificate must also name the host that was asked for.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // 1.5 s becomes 1500 ms. Below one millisecond the cast gives 0, which libcurl reads as no
    // limit, hence the floor of 1.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(_request.timeoutSeconds * 1000)));
    // A proxy set in the environment could not reach this machine's own loopback address.
    if (SplitUrl(_request.url).IsLoopback()) curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    SetMethodAndBody();
    SetHeaders();
}

void HttpTransfer::SetMethodAndBody() {
    const std::string& method = _request.method;
    // Without a stated length of zero, a server may wait for the body of these.
    if (!_request.body && (method == "POST" || method == "PUT" || method == "PATCH")) _request.body = "";
    if (_request.body) {
        // The size is given because a body may hold null characters, at which libcurl would
        // otherwise stop counting. POSTFIELDS does not copy, so the bytes must stay in _request.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_request.body->size()));
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, _request.body->data());
    }
    // Without this libcurl would wait for a body that an answer to HEAD does not have.
    if (method == "HEAD") curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    // Changes only the word that is sent: a PUT with a body still runs as libcurl's POST, under
    // its own name.
    curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, method.c_str());
}

void HttpTransfer::SetHeaders() {
    // To libcurl "Name:" means leaving its own header out, and "Name;" sending an empty one.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    // Setting POSTFIELDS makes libcurl add a form content type. This line removes it, and the loop
    // adds the request's own, if there is one.
    lines = curl_slist_append(lines, "Content-Type:");
    for (const auto& [name, value] : _request.headers) {
        std::string line = name;
        line += value.empty() ? ";" : ": ";
        line += value;
        lines = curl_slist_append(lines, line.c_str());
    }
    // libcurl does not copy the list, so it is kept here as long as the transfer.
    _headers.reset(lines);
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, lines);
}

HttpResponse HttpTransfer::TakeResponse(CURLcode result) {
    // Comes first because libcurl reports the stop made by OnBody as a write error, which would
    // read as Connection.
    if (_isTooLarge) return HttpResponse::Failure(HttpError::TooLarge, "The answer is too large");
    if (result != CURLE_OK) return HttpResponse::Failure(ErrorOf(result), curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // The answer is moved out, so this can be called only once per transfer.
    return std::move(_response);
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // With a limit of 100, 90 bytes held and 20 arriving make 110 and stop the transfer; exactly
    // 100 still passes. Returning a count other than the one received is how a callback tells
    // libcurl to stop.
    transfer._isTooLarge = transfer._response.body.size() + count > transfer._request.maxAnswerBytes;
    if (transfer._isTooLarge) return 0;
    if (transfer._response.body.empty()) {
        // Growing step by step would copy a large download several times over.
        curl_off_t announced = 0;
        // The announced length is -1 when the server gives none. The reservation is capped at the
        // limit, however much is announced.
        curl_easy_getinfo(transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0)
            transfer._response.body.reserve(std::min<size_t>(announced, transfer._request.maxAnswerBytes));
    }
    transfer._response.body.append(bytes, count);
    return count;
}

size_t HttpTransfer::OnHeader(char* bytes, size_t, size_t count, void* self) {
    constexpr size_t kMostHeaders = 256;
    HttpHeaders& headers = static_cast<HttpTransfer*>(self)->_response.headers;
    const std::string_view line(bytes, count);
    const size_t colon = line.find(':');
    // Each answer begins with a status line, and an interim one such as 100 Continue may come
    // before the final one. Clearing here leaves only the last answer's headers.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (colon != std::string_view::npos && headers.size() < kMostHeaders) {
        headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    // Headers beyond the limit are dropped, but the full count is returned so that the transfer
    // goes on.
    return count;
}

}  // namespace qv
