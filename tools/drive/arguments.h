#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace qv::drive {

// A command was given the wrong arguments; its answer adds the usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of a command line, read from the left. A missing or malformed one raises a UsageError.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    bool IsNumberNext() const;

    // Takes these words if they come next.
    bool Skip(std::string_view words);

    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number();
    double Seconds();
    int Count();
    Vec2 Point();

    // All that is left, spaces included; there must be something.
    std::string Rest();

    // Call it before acting, so that a malformed command changes nothing.
    void End() const;

private:
    std::string_view NextWord() const;

    std::string_view _rest;
};

}  // namespace qv::drive
