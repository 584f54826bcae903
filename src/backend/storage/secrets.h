#pragma once

#include <string>
#include <string_view>

namespace qv::backend {

// `byteCount` bytes from the system's secure generator, in hexadecimal.
std::string RandomHex(int byteCount);

std::string Sha256Hex(std::string_view text);

// scrypt with N = 2^cost, r = 8 and p = 1.
std::string ScryptHex(std::string_view password, std::string_view salt, int cost);

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace qv::backend
