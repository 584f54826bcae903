#pragma once

#include <string>

namespace qv {

// Both make credentials, so they draw on the system's secure source and ignore the engine's seed.
struct SecureRandom {
    static std::string GenerateUUID();
    static std::string GenerateKey(int length);
};

}  // namespace qv
