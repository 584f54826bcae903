#pragma once

#include <string>
#include <string_view>

namespace qv {

// The cipher of the record files: Base64 of AES-256-CBC with a zero vector. Safe on any thread.
struct AesOperation {
    static constexpr std::size_t kKeySize = 32;

    // Raises std::invalid_argument for a key of another size, as do the two below.
    static void CheckKey(std::string_view key);

    static std::string Encrypt(std::string_view key, std::string_view content);

    // Raises RecordError for a text that was not encrypted with this key.
    static std::string Decrypt(std::string_view key, std::string_view content);
};

}  // namespace qv
