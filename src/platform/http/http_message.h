#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::optional<std::string> body;
    double timeoutSeconds = 100;  // for the whole exchange; must be above zero
    size_t maxAnswerBytes = 32 * 1024 * 1024;
};

// Why there was no answer.
enum class HttpError {
    None,
    Unreachable,
    BadRequest,
    Connection,
    Certificate,
    TimedOut,
    TooLarge,
    Cancelled
};

std::string_view NameOf(HttpError error);

// "NotFound" for 404. An uncommon status goes by its number.
std::string NameOfStatus(int status);

struct HttpResponse {
    static HttpResponse Failure(HttpError error, std::string message);

    bool IsSuccess() const { return status >= 200 && status < 300; }

    // The name may be in any case.
    std::optional<std::string> Header(std::string_view name) const;

    // The Date header in Unix seconds; nothing when it is missing or is not a date.
    std::optional<std::int64_t> Date() const;

    int status = 0;  // 0 exactly when there is an error
    HttpHeaders headers;
    std::string body;
    HttpError error = HttpError::None;
    std::string errorMessage;
};

}  // namespace qv
