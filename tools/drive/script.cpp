/*
 * Runs text commands against the driver and reports each result as a line of JSON. RunScript hands
 * each line that holds a command to Execute, which looks it up through Dispatch and carries it out
 * in Run. Failures travel up as exceptions and become answers in Execute, so a failed command does
 * not end the script.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <iostream>

#include "drive/command.h"

namespace qv::drive {

namespace {

// A # inside a word belongs to the word.
std::string_view WithoutComment(std::string_view line) {
    for (size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return line.substr(0, at);
    }
    return line;
}

Answer Run(const Command& command, Driver& driver, Arguments& arguments) {
    if (command.kind != Command::Kind::Arrange) driver.Start();
    if (command.kind == Command::Kind::Act && driver.HasQuit()) {
        throw std::runtime_error("the game has quit; restart launches it again");
    }
    try {
        return command.run(driver, arguments);
    } catch (const UsageError& error) {
        throw std::runtime_error(fmt::format("{}; usage: {}", error.what(), UsageOf(command)));
    }
}

Answer Dispatch(Driver& driver, std::string_view line) {
    Arguments arguments(WithoutComment(line));
    for (const Command& command : AllCommands()) {
        if (arguments.Skip(command.name)) return Run(command, driver, arguments);
    }
    throw std::runtime_error(fmt::format("unknown command '{}'", arguments.Rest()));
}

}  // namespace

Answer Execute(Driver& driver, std::string_view line) {
    Answer answer{{"ok", true}};
    try {
        // A command may return no object when it has nothing to add; update would throw on that
        // and turn a success into a failure.
        if (const Answer fields = Dispatch(driver, line); fields.is_object()) answer.update(fields);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Set after the try block, so a failed command reports the quit too.
    if (driver.HasQuit()) answer["quit"] = true;
    return answer;
}

bool RunScript(Driver& driver, std::istream& input, std::ostream& output) {
    bool isAllOk = true;
    for (std::string line; std::getline(input, line);) {
        if (Arguments(WithoutComment(line)).IsEmpty()) continue;
        const Answer answer = Execute(driver, line);
        isAllOk = isAllOk && answer["ok"] == true;
        // Invalid UTF-8 is replaced because dump would otherwise throw here, outside Execute's
        // handler. The flush lets a reader wait for each answer before sending the next line.
        output << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << '\n' << std::flush;
    }
    driver.Quit();
    return isAllOk;
}

}  // namespace qv::drive
