/*
 * Runs typed commands and shows them together with the log in one bounded list of lines. A
 * submitted line goes through OnSubmit to Execute, and its answer or error comes back through
 * Print, which is also the log's way in. Print may run on any thread and only stores the line
 * under the mutex; OnLateUpdate later hands the text to the display.
 */
#include "core/debug/debug_console.h"

#include "engine/loop/engine.h"
#include "engine/text/text.h"
#include "engine/text/text_input.h"

namespace qv {

namespace {

constexpr std::size_t kKeptLines = 40;

std::string_view Trimmed(std::string_view text) {
    // For a text of spaces alone both searches give npos: min removes the whole text, and npos + 1
    // wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

void DebugConsole::OnCreate() {
    BaseBehaviour::OnCreate();
    CurrentInput().OnKey.Add(this, &DebugConsole::OnKey);
    // The input field must be set before this runs.
    input->OnSubmit.Add(this, &DebugConsole::OnSubmit);
}

void DebugConsole::AddCommand(const Object* owner, std::string command, std::string description,
                              Action action) {
    // Adding a command under a name already in use replaces the earlier one.
    _commands[std::move(command)] = {owner ? owner->GetLifetime() : Lifetime{}, std::move(description),
                                     std::move(action)};
}

std::vector<std::string> DebugConsole::Execute(std::string_view line) {
    line = Trimmed(line);
    // Commands whose owner is gone are dropped before the lookup and before the help text, so they
    // are neither run nor listed.
    std::erase_if(_commands, [](const auto& command) { return !command.second.owner.IsAlive(); });
    if (line == "help") return Help();

    const auto command = _commands.find(line);
    if (command == _commands.end())
        throw std::runtime_error(fmt::format("unknown command '{}'; 'help' lists them", line));

    // A copy, because a command may take itself away.
    const Entry entry = command->second;
    Call(entry.action);
    return {entry.description};
}

std::vector<std::string> DebugConsole::Help() const {
    std::vector<std::string> lines{"help - this list"};
    for (const auto& [name, entry] : _commands)
        lines.push_back(fmt::format("{} - {}", name, entry.description));
    return lines;
}

void DebugConsole::SetOpen(bool isOpen) {
    window->SetActive(isOpen);

    // The key that opens the console also types a letter, which must not land in the field.
    if (isOpen)
        Engine::Current().PostToNextUpdate(Guard([this] {
            // Checked again, because the console may have been closed before the next update.
            if (IsOpen()) input->Focus();
        }));
}

void DebugConsole::OnKey(Key key) {
    if (key == Key::Console) SetOpen(!IsOpen());
    if (key == Key::Up && IsOpen()) input->SetText(_lastLine);
}

void DebugConsole::OnSubmit(std::string line) {
    // Cleared first, so the field empties for a blank line and for a failing command too.
    input->SetText("");
    if (Trimmed(line).empty()) return;
    _lastLine = line;
    Print("> " + line);
    try {
        for (const std::string& answer : Execute(line)) Print(answer);
    } catch (const std::exception& error) {
        Print(error.what());
    }
}

void DebugConsole::Print(std::string_view line) {
    const std::scoped_lock lock(_linesMutex);
    _lines.emplace_back(line);
    // One line comes in at a time, so dropping one is enough to hold the limit: the 41st pushes
    // out the oldest.
    if (_lines.size() > kKeptLines) _lines.pop_front();
    _hasNewLines = true;
}

void DebugConsole::OnLateUpdate() {
    // Returns before the flag is cleared, so lines that arrive while the console is closed are
    // shown once it opens.
    if (!IsOpen()) return;
    std::unique_lock lock(_linesMutex);
    if (!std::exchange(_hasNewLines, false)) return;
    std::string text = fmt::format("{}", fmt::join(_lines, "\n"));
    // The joined text is a copy, so the lock can go before the display is updated, and other
    // threads need not wait to log.
    lock.unlock();
    output->SetText(std::move(text));
}

}  // namespace qv
