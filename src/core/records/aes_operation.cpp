/*
 * Turns record text into encrypted Base64 and back. Both directions share RunCipher, which checks
 * the key, runs OpenSSL's init, update and final steps in that order and raises RecordError if one
 * fails. Encrypt encodes after the cipher, and Decrypt decodes before it.
 */
#include "core/records/aes_operation.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "core/records/archive.h"
#include "core/records/base64.h"

namespace qv {

namespace {

constexpr std::size_t kBlockSize = 16;

// The values are what EVP_CipherInit_ex expects as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunCipher(Direction direction, std::string_view key, std::string_view input) {
    // OpenSSL gets a bare pointer and reads 32 bytes from it, so the length has to be checked
    // first.
    AesOperation::CheckKey(key);
    constexpr std::array<unsigned char, kBlockSize> kZeroVector{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes yields 32: 16
    // from the update and 16 from the final step. The resize below cuts the buffer to that sum.
    std::string output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    const bool isDone =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), kZeroVector.data(),
                          static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(cipher.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize) == 1;
    // Decrypting ends here for an empty text, a length that is not a whole number of blocks, or
    // bad padding.
    if (!isDone) throw RecordError("the cipher refused the text");
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

void AesOperation::CheckKey(std::string_view key) {
    if (key.size() != kKeySize) throw std::invalid_argument("the storage key must be 32 bytes long");
}

std::string AesOperation::Encrypt(std::string_view key, std::string_view content) {
    return base64::Encode(RunCipher(Direction::Encrypt, key, content));
}

std::string AesOperation::Decrypt(std::string_view key, std::string_view content) {
    return RunCipher(Direction::Decrypt, key, base64::Decode(content));
}

}  // namespace qv
