#include "platform/http/http_message.h"

#include <algorithm>
#include <array>

namespace qv {

std::string_view NameOf(HttpError error) {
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
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return {};
}

}  // namespace qv
