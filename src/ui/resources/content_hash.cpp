/*
 * Makes and reads the hashes that identify bundle versions. Of computes one from bytes, Parse
 * accepts one as text, and GetHashFromManifest cuts the text out of a manifest and leaves the
 * checking to Parse. They end in the same lower-case form, so equal hashes are equal strings.
 */
#include "ui/resources/content_hash.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <span>

namespace qv {

namespace {

constexpr std::size_t kHashBytes = 16;
// Counted from 0, as PartAt does.
constexpr int kHashLine = 5;

// Empty when the text has too few parts.
std::string_view PartAt(std::string_view text, char separator, int index) {
    for (; index > 0; --index) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(separator));
}

}  // namespace

ContentHash ContentHash::Of(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Each byte gives two digits, so 10 becomes 0a. Without the padding the length would vary.
    return ContentHash(fmt::format("{:02x}", fmt::join(std::span(digest).first(kHashBytes), "")));
}

std::optional<ContentHash> ContentHash::Parse(std::string_view text) {
    const auto isDigit = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (text.size() != 2 * kHashBytes || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    std::string digits(text);
    for (char& digit : digits) digit = static_cast<char>(std::tolower(digit));
    return ContentHash(std::move(digits));
}

std::optional<ContentHash> GetHashFromManifest(std::string_view manifest) {
    constexpr std::string_view kBlanks = " \t\r";
    std::string_view value = PartAt(PartAt(manifest, '\n', kHashLine), ':', 1);
    // For blanks alone the search gives npos, which min turns into the full length; below, npos +
    // 1 wraps to 0. Parse then refuses the empty text.
    value.remove_prefix(std::min(value.find_first_not_of(kBlanks), value.size()));
    return ContentHash::Parse(value.substr(0, value.find_last_not_of(kBlanks) + 1));
}

}  // namespace qv
