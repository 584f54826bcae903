/*
 * Reads a fault from its text; anything that is not a whole number becomes 0, which the range
 * check then turns away.
 */
#include "backend/fault.h"

#include "backend/http/message.h"

namespace qv::backend {

std::optional<Fault> Fault::Parse(std::string_view text) {
    if (text == "ok") return Fault{};
    if (text == "down") return Fault{Kind::Down};
    if (text == "stall") return Fault{Kind::Stall};
    const int status = ParseInt(text).value_or(0);
    if (status < 200 || status > 599) return std::nullopt;
    return Fault{Kind::Status, status};
}

}  // namespace qv::backend
