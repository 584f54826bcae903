#pragma once

#include <optional>
#include <string_view>

namespace qv::backend {

// A way for the server to misbehave. A request that meets a fault changes nothing.
struct Fault {
    enum class Kind {
        None,
        Down,    // closes the connection without an answer
        Stall,   // holds the request until the fault is lifted, then answers it
        Status,  // answers with `status` and an error body
    };

    Kind kind = Kind::None;
    int status = 0;

    // Reads "ok", "down", "stall" or a status from 200 to 599.
    static std::optional<Fault> Parse(std::string_view text);

    bool operator==(const Fault&) const = default;
};

}  // namespace qv::backend
