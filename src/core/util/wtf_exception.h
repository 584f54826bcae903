#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

// The game's own error: what we were doing, the error behind it, and whatever else may explain it.
class WTFException : public std::runtime_error {
public:
    WTFException(std::exception_ptr cause, const std::string& message,
                 const std::vector<std::string>& args = {})
        : std::runtime_error(message), inner(std::move(cause)), extras(args.empty() ? "null" : "extras: ") {
        for (const std::string& arg : args) extras += arg + '\n';
    }

    std::exception_ptr inner;
    std::string extras;
};

}  // namespace qv
