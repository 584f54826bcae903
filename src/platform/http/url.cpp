/*
 * Splits an address from the back: the fragment goes first, then the query, so a "?" or "://"
 * inside them cannot mislead the later searches.
 */
#include "platform/http/url.h"

namespace qv {

namespace {

// Cuts off and returns what follows the first `mark`.
std::string_view CutAt(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

}  // namespace

UrlParts SplitUrl(std::string_view url) {
    UrlParts parts;
    CutAt(url, '#');
    parts.query = CutAt(url, '?');
    if (const size_t at = url.find("://"); at != std::string_view::npos) url.remove_prefix(at + 3);
    parts.path = CutAt(url, '/');
    if (const size_t at = url.rfind('@'); at != std::string_view::npos) url.remove_prefix(at + 1);
    // "[::1]" keeps its colons; without a port, rfind gives npos and the whole host stays.
    parts.host = url.ends_with(']') ? url : url.substr(0, url.rfind(':'));
    return parts;
}

}  // namespace qv
