#pragma once

#include "core/records/json_wrapper.h"
#include "engine/routine/routine.h"
#include "online/api/api_messages.h"
#include "platform/http/http_message.h"

namespace qv::online {

// The numbers are stored in the queue of unsent requests.
enum class Method { HEAD = 0, GET = 1, POST = 2, PATCH = 3, PUT = 4, DELETE = 5 };

struct ApiRequestArgs {
    Method method = Method::GET;
    std::string endpoint;             // the full address
    std::optional<std::string> data;  // the JSON body
    QV_FIELDS(method, endpoint, data)
};

// One exchange with the game server. It is not tried again, and no failure raises.
class ApiRequest {
public:
    explicit ApiRequest(const ApiRequestArgs& args);

    ApiRequest& SetTimeout(int seconds);

    // T is the record that a 2xx answer is read into. The task does not need this object, and the request is
    // abandoned with the routine that awaits it.
    template <class T>
    Task<ApiResponse<T>> RunAsync(const std::optional<JwtModel>& jwt) const {
        HttpRequest request = _request;
        if (jwt) request.headers.emplace_back("Authorization", jwt->Token());
        return Run<T>(std::move(request));
    }

private:
    static Task<HttpResponse> Exchange(HttpRequest request);

    template <class T>
    static Task<ApiResponse<T>> Run(HttpRequest request) {
        HttpResponse answer = co_await Exchange(std::move(request));
        if (answer.error != HttpError::None)
            co_return {.exception = ApiException{.message = answer.errorMessage}};
        co_return co_await RunOnWorker([answer = std::move(answer)] { return Parse<T>(answer); });
    }

    template <class T>
    static ApiResponse<T> Parse(const HttpResponse& answer) {
        if (!answer.IsSuccess()) return {.exception = JsonWrapper::FromJson<ApiException>(answer.body)};
        std::optional<T> success = JsonWrapper::FromJson<T>(answer.body);
        if (!success || !success->IsComplete()) return {};
        return {.success = std::move(success)};
    }

    HttpRequest _request;
};

}  // namespace qv::online
