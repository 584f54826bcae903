/*
 * Supplies the lookups on requests and answers: names for errors and statuses, headers regardless
 * of case, and the server's date. A failure is an ordinary response that carries an error and
 * leaves the status at 0.
 */
#include "platform/http/http_message.h"

#include <curl/curl.h>
#include <algorithm>
#include <array>

namespace qv {

std::string_view NameOf(HttpError error) {
    // The order must follow HttpError, whose value is the index; at() throws beyond the end.
    static constexpr std::array kNames{"None",        "Unreachable", "BadRequest", "Connection",
                                       "Certificate", "TimedOut",    "TooLarge",   "Cancelled"};
    return kNames.at(static_cast<size_t>(error));
}

HttpResponse HttpResponse::Failure(HttpError error, std::string message) {
    return {.error = error, .errorMessage = std::move(message)};
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        // Both names are lowered as they are compared, so "date" finds "Date". The first match
        // wins when a header is repeated.
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return {};
}

std::optional<std::int64_t> HttpResponse::Date() const {
    const std::optional<std::string> text = Header("Date");
    // curl_getdate gives -1 for text it cannot read, so a missing header takes the same value.
    // Dates before 1970 are negative and also give nothing.
    const std::int64_t seconds = text ? curl_getdate(text->c_str(), nullptr) : -1;
    return seconds < 0 ? std::nullopt : std::optional(seconds);
}

std::string NameOfStatus(int status) {
    constexpr std::pair<int, const char*> kNames[] = {
        {200, "OK"},
        {201, "Created"},
        {204, "NoContent"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {408, "RequestTimeout"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    for (const auto& [known, name] : kNames) {
        if (known == status) return name;
    }
    // 418 is not in the table and gives "418".
    return std::to_string(status);
}

}  // namespace qv
