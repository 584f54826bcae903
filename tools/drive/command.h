#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace qv::drive {

// The fields of a command's answer.
using Answer = nlohmann::ordered_json;

struct Command {
    enum class Kind {
        Act,      // needs a game that is running
        Inspect,  // also works once the game has asked to quit
        Arrange,  // changes the world outside the game, and so does not start it
    };

    std::string_view name;  // one word or two
    std::string_view parameters;
    std::string_view summary;
    Kind kind;

    // Fails by raising an error.
    Answer (*run)(Driver& driver, Arguments& arguments);
};

using Commands = std::vector<Command>;

// One for each file of commands/; AllCommands joins them.
Commands TimeCommands();
Commands InputCommands();
Commands WorldCommands();
Commands InspectionCommands();
Commands GameCommands();
Commands LevelCommands();

const Commands& AllCommands();
std::string UsageOf(const Command& command);
std::string DescribeCommands();

}  // namespace qv::drive
