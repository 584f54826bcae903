#pragma once

#include <string>

#include "platform/platform.h"

namespace qv::online {

// A base address from the settings. An empty one stands for this run's server: the embedded one, or the
// one that --server names.
inline std::string ServerAddress(const std::string& configured) {
    return configured.empty() ? Platform::Current().ServerUrl() : configured;
}

}  // namespace qv::online
