#pragma once

#include <optional>
#include <string>

#include "app/app_options.h"

namespace qv {

struct CommandLine {
    AppOptions options;
    std::optional<std::int64_t> startUnixSeconds;  // the driver's --now
};

struct Program {
    std::string name;
    std::string description;
    std::string helpFooter;
    bool isDriver = false;  // also takes --seed and --now
};

// The body of a main(). It answers --help and --version itself, and turns a bad option or an error out
// of `run` into one line on standard error and a failing exit status.
int RunProgram(const Program& program, int argc, char** argv, const std::function<int(CommandLine)>& run);

// "540x960". None for anything else, or for a size that no display has.
std::optional<Vec2> ParseWindowSize(std::string_view text);

}  // namespace qv
