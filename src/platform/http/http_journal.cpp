/*
 * Turns a finished exchange into one journal entry, titled with the path and the masked query.
 * Headers and JSON bodies are masked by key name, at every level down to a fixed depth, and query
 * parameters by their own names. Nothing is built when the journal is not kept.
 */
#include "platform/http/http_journal.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/http/url.h"
#include "platform/journal.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMask = "***";
constexpr int kDeepestShown = 32;
constexpr size_t kLongestShown = 256 * 1024;
// Must be in lower case, because IsSecret lowers the name before it searches.
constexpr std::string_view kSecretWords[] = {"password", "token",  "secret",  "jwt",     "auth",
                                             "cookie",   "apikey", "api-key", "api_key", "receipt"};

// A word counts anywhere in the name: "Authorization" matches "auth" and "accessToken" matches
// "token".
bool IsSecret(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::any_of(kSecretWords, [&](auto word) { return name.find(word) != std::string::npos; });
}

std::string Dump(const Json& value) {
    // Header values may hold bytes that are not UTF-8. They are replaced here, where the default
    // handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Mask(Json& value, int depth = 0) {
    if (!value.is_structured()) return;
    for (auto& [key, member] : value.items()) {
        // A secret key hides its whole value, be it an object or an array. Whatever lies at depth
        // 32 is hidden too, which bounds the recursion. Array elements have their index as key and
        // so are judged by what they contain.
        if (IsSecret(key) || depth == kDeepestShown) {
            member = kMask;
        } else {
            Mask(member, depth + 1);
        }
    }
}

// Secrets can be told apart only in JSON, so anything else shows as its size.
std::string MaskedBody(const std::string& body) {
    if (body.empty()) return body;
    // Parsing without exceptions gives a discarded value for bad JSON, and a body over the limit
    // is not parsed at all. Neither is structured, so both show as a size, as does a bare string
    // or number.
    Json value = body.size() <= kLongestShown ? Json::parse(body, nullptr, false) : Json();
    if (!value.is_structured()) return fmt::format("<{} bytes>", body.size());
    Mask(value);
    return Dump(value);
}

std::string MaskedQuery(std::string_view query) {
    std::string masked;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        const std::string name(pair.substr(0, pair.find('=')));
        // "token=abc&page=2" becomes "?token=***&page=2".
        masked += masked.empty() ? '?' : '&';
        masked += IsSecret(name) ? name + "=" + kMask : std::string(pair);
        // No '&' follows the last pair, so the step past it is capped at what is left.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
    }
    return masked;
}

}  // namespace

void RecordExchange(Journal& journal, const HttpRequest& request, const HttpResponse& response) {
    if (!journal.IsKept()) return;
    Json headers = Json::object();
    // When a header name is repeated, the last value is the one shown.
    for (const auto& [name, value] : request.headers) headers[name] = value;
    Mask(headers);

    JournalFields fields{{"method", request.method},
                         {"status", response.status},
                         {"headers", JsonText{Dump(headers)}},
                         {"body", MaskedBody(request.body.value_or(""))},
                         {"response", MaskedBody(response.body)}};
    if (response.error != HttpError::None) fields["error"] = std::string(NameOf(response.error));
    const UrlParts url = SplitUrl(request.url);
    journal.Add(Journal::kHttp, std::string(url.path) + MaskedQuery(url.query), std::move(fields));
}

}  // namespace qv
