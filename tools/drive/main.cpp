/*
 * Starts the driver program: it builds a Driver from the parsed command line, feeds it the script
 * from standard input, and turns the script's result into the exit code.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/command.h"
#include "drive/script.h"

namespace {

using namespace qv;

int Drive(CommandLine line) {
    // The clock starts on a whole second, as the division drops the milliseconds.
    const std::int64_t start = line.startUnixSeconds.value_or(SystemClock().UnixMillis() / 1000);
    drive::Driver driver(std::move(line.options), start * 1000);
    return drive::RunScript(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const Program program{
        .name = "quillvane-drive",
        .description = "Plays Quillvane without a window: one command a line in, one line of JSON out.",
        .helpFooter = drive::DescribeCommands(),
        .isDriver = true,
    };
    return RunProgram(program, argc, argv, Drive);
}
