#pragma once

#include <string_view>

namespace qv {

// Views into the address that was split.
struct UrlParts {
    bool IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

    std::string_view host;   // without the user or the port
    std::string_view path;   // without its first slash
    std::string_view query;  // without the question mark
};

UrlParts SplitUrl(std::string_view url);

}  // namespace qv
