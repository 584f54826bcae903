#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "core/components/base_behaviour.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace qv {

class Text;
class TextInput;

// The testers' console: typed commands over the latest lines of the log. The backquote key opens and
// closes it, the up arrow brings back the last command, and "help" lists them all.
class DebugConsole final : public BaseBehaviour {
public:
    void AddCommand(const Object* owner, std::string command, std::string description, Action action);
    void RemoveCommand(const std::string& command) { _commands.erase(command); }

    // Runs a line as if it had been typed, and gives the console's answer. An unknown command raises an
    // error, as may the command itself.
    std::vector<std::string> Execute(std::string_view line);

    bool IsOpen() const { return window->IsActive(); }
    void SetOpen(bool isOpen);

    Node* window = nullptr;
    Text* output = nullptr;
    TextInput* input = nullptr;

private:
    struct Entry {
        Lifetime owner;
        std::string description;
        Action action;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void OnKey(Key key);
    void OnSubmit(std::string line);
    std::vector<std::string> Help() const;
    void Print(std::string_view line);

    std::map<std::string, Entry, std::less<>> _commands;
    std::string _lastLine;

    // Any thread may log.
    std::mutex _linesMutex;
    std::deque<std::string> _lines;
    bool _hasNewLines = false;
    log::Tap _logTap{[this](log::Level, std::string_view line) { Print(line); }};
};

DebugConsole& BuildDebugConsole(Node& node);

}  // namespace qv
