/*
 * Converts between bytes and Base64 with OpenSSL's block functions, which work in groups of three
 * bytes and four characters. Decode adds the shape checks and trims the padding.
 */
#include "core/records/base64.h"

#include <openssl/evp.h>

#include "core/records/archive.h"

namespace qv::base64 {

namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Rounds up to whole groups: 5 bytes give 8 characters. OpenSSL's closing zero lands on the
    // string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    if (text.empty()) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    // Counts from the first '=' to the end, so an '=' in the middle of the text makes this too
    // large or fails the ending test.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    const bool isShaped = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.ends_with('='));
    // OpenSSL skips surrounding white space, which makes its count fall short and is caught by the
    // comparison.
    if (!isShaped ||
        EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes)) {
        throw RecordError("the text is not Base64");
    }
    // Padding is decoded as zero bytes: "QUI=" gives 3 bytes, of which 2 are kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace qv::base64
