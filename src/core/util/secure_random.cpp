/*
 * Builds random identifiers and keys from OpenSSL's generator, with SecureBytes as the source for
 * both.
 */
#include "core/util/secure_random.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace qv {

namespace {

constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

template <std::size_t Count>
std::array<unsigned char, Count> SecureBytes() {
    std::array<unsigned char, Count> bytes{};
    // Throws on failure, since the array would otherwise go out as zeros.
    if (RAND_bytes(bytes.data(), Count) != 1) throw std::runtime_error("The secure random source failed");
    return bytes;
}

}  // namespace

std::string SecureRandom::GenerateUUID() {
    auto bytes = SecureBytes<16>();
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // These are positions in the finished text, so they must go in ascending order: each dash
    // shifts what follows.
    for (const std::size_t position : {8u, 13u, 18u, 23u}) text.insert(position, 1, '-');
    return text;
}

std::string SecureRandom::GenerateKey(int length) {
    std::string key;
    // The alphabet has 62 characters, so 62 and 63 are drawn again. 256 divides evenly by 64, so
    // the remainder favours none.
    while (std::ssize(key) < length) {
        // Drawing again, instead of wrapping round, keeps every character equally likely.
        const std::size_t index = SecureBytes<1>()[0] % 64;
        if (index < kKeyAlphabet.size()) key += kKeyAlphabet[index];
    }
    return key;
}

}  // namespace qv
