/*
 * Makes random tokens and one-way hashes as hexadecimal text and compares secrets, throwing when
 * OpenSSL reports a failure.
 */
#include "backend/storage/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace qv::backend {
namespace {

using Digest = std::array<unsigned char, 32>;

// In bytes. With r = 8 scrypt needs about 1 KiB times 2^cost: 16 MiB at cost 14 and 256 MiB at 18,
// while 19 goes just over this limit and fails.
constexpr std::uint64_t kScryptMemoryLimit = 512 << 20;

std::string Hex(std::span<const unsigned char> bytes) {
    // Two digits a byte, leading zero kept (10 gives "0a"), so a 32-byte digest is always 64
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string RandomHex(int byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), byteCount) != 1) throw std::runtime_error("no secure random numbers");
    return Hex(bytes);
}

std::string Sha256Hex(std::string_view text) {
    Digest digest;
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return Hex(digest);
}

std::string ScryptHex(std::string_view password, std::string_view salt, int cost) {
    Digest digest;
    const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
    // The range is tested first, so that the shift below is never reached with a cost it cannot
    // take.
    if (cost < 1 || cost > 30 ||
        EVP_PBE_scrypt(password.data(), password.size(), saltBytes, salt.size(), std::uint64_t{1} << cost, 8,
                       1, kScryptMemoryLimit, digest.data(), digest.size()) != 1) {
        throw std::runtime_error(fmt::format("scrypt failed at cost {}", cost));
    }
    return Hex(digest);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both, so the sizes must agree first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace qv::backend
