/*
 * Builds one HTTP exchange from ApiRequestArgs and passes it to the platform's client. The
 * constructor sets the verb, address, body and size limit, and RunAsync() gives a copy to
 * Exchange(), which logs the outcome and returns the answer, failed or not.
 */
#include "online/api/api_request.h"

#include "engine/base/log.h"
#include "platform/http/http_client.h"
#include "platform/platform.h"

namespace qv::online {

namespace {

// Indexed by the number of Method, so the order must follow that enum: PATCH is 3 and takes the
// fourth entry.
constexpr std::array kVerbs = {"HEAD", "GET", "POST", "PATCH", "PUT", "DELETE"};

// Many times the largest honest answer, a board of 51 rows.
constexpr std::size_t kMaxAnswerBytes = std::size_t{256} * 1024;

}  // namespace

ApiRequest::ApiRequest(const ApiRequestArgs& args)
    : _request{.method = kVerbs.at(static_cast<std::size_t>(args.method)),
               .url = args.endpoint,
               .body = args.data,
               .maxAnswerBytes = kMaxAnswerBytes} {
    if (args.data) _request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
}

ApiRequest& ApiRequest::SetTimeout(int seconds) {
    if (seconds >= 1) _request.timeoutSeconds = seconds;
    return *this;
}

Task<HttpResponse> ApiRequest::Exchange(HttpRequest request) {
    // Copied first, because the request is moved away before the log needs its address.
    const std::string address = request.url;
    HttpResponse answer = co_await Platform::Current().GetHttp().Fetch(std::move(request));
    if (answer.error == HttpError::None) {
        log::Info("ApiRequest.RunAsync | {} | statusCode: {} ({})", address, answer.status,
                  NameOfStatus(answer.status));
    } else {
        log::Warning("ApiRequest.RunAsync | ERROR: {} | {}", NameOf(answer.error), address);
    }
    co_return answer;
}

}  // namespace qv::online
