/*
 * Turns a POST to a listed path into a row of `reports`, checking the key before the body.
 */
#include "backend/report_inbox.h"

#include <algorithm>

#include "backend/storage/database.h"
#include "backend/storage/secrets.h"

namespace qv::backend {
namespace {

struct ReportKind {
    std::string_view path;
    std::string_view name;
    const char* requiredField;
};

constexpr ReportKind kKinds[] = {
    {"/feedback", "feedback", "text"},
    {"/feedback/words", "words", "text"},
    {"/purchase", "purchase", "receipt"},
};

}  // namespace

std::optional<Response> ReportInbox::Answer(const Request& request, UnixMs now) {
    for (const ReportKind& kind : kKinds) {
        // Another method on these paths ends in nullopt, so the caller can try its next handler.
        if (!request.Is("POST", kind.path)) continue;
        const auto isGiven = [&](const std::string& key) { return SecretsMatch(key, request.apiKey); };
        // An empty key is refused before comparing, because ApiKeysOf can put empty strings among
        // the accepted ones.
        if (request.apiKey.empty() || std::ranges::none_of(_apiKeys, isGiven))
            throw Refusal(401, "INVALID_API_KEY");
        // Called only for its refusal of a missing or empty field; the body is stored whole.
        Fields(request).Text(kind.requiredField, 1);
        _database.Run("INSERT INTO reports (kind, received_at, body) VALUES (?, ?, ?)",
                      {kind.name, now, request.body});
        return Response::Success(now);
    }
    return std::nullopt;
}

}  // namespace qv::backend
