/*
 * Joins the command groups into one table and writes the help text from it. The table is built on
 * the first call of AllCommands and shared by reference afterwards, in the order in which the
 * groups are listed.
 */
#include "drive/command.h"

#include <fmt/format.h>

namespace qv::drive {

const Commands& AllCommands() {
    static const Commands kAll = [] {
        Commands all;
        for (const Commands& group : {
                 TimeCommands(),
                 InputCommands(),
                 WorldCommands(),
                 InspectionCommands(),
                 GameCommands(),
                 LevelCommands(),
             }) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return kAll;
}

std::string UsageOf(const Command& command) {
    return fmt::format("{}{}{}", command.name, command.parameters.empty() ? "" : " ", command.parameters);
}

std::string DescribeCommands() {
    std::string text = "Commands:";
    for (const Command& command : AllCommands()) {
        // Pads the usage to 40 columns; a longer one is not cut but pushes its summary to the
        // right.
        text += fmt::format("\n  {:<40} {}", UsageOf(command), command.summary);
    }
    return text;
}

}  // namespace qv::drive
