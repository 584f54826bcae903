#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Names one version of a bundle: the first 128 bits of its SHA-256. Its text is always 32 lower-case
// hexadecimal digits, which makes it safe as a file name.
class ContentHash {
public:
    static ContentHash Of(std::string_view bytes);
    static std::optional<ContentHash> Parse(std::string_view text);

    const std::string& Text() const { return _text; }
    bool operator==(const ContentHash&) const = default;

private:
    explicit ContentHash(std::string text) : _text(std::move(text)) {}

    std::string _text;
};

// A manifest gives its bundle's hash on the sixth line, after a colon.
std::optional<ContentHash> GetHashFromManifest(std::string_view manifest);

}  // namespace qv
