#pragma once

#include <deque>
#include <memory>

#include "engine/base/object.h"

namespace qv {

class ICommand {
public:
    virtual ~ICommand() = default;

    // Calls `onNext` when it is done, at once or later.
    virtual void Execute(Action onNext) = 0;
};

using CommandPtr = std::shared_ptr<ICommand>;
using CommandQueue = std::deque<CommandPtr>;
using CommandDelegate = std::function<void(Action onNext)>;

class Command final : public ICommand {
public:
    // A command without a body, or whose owner is gone by its turn, counts as done.
    static CommandPtr Make(const Object* owner, CommandDelegate command, Action onStart = nullptr);

    void Execute(Action onNext) override;

private:
    Lifetime _owner;
    CommandDelegate _command;
    Action _onStart;
};

// Runs a command so that `onDone` is called at most once, whatever the command does. An empty command
// or one that raises an error counts as done; the error is logged.
void ExecuteOnce(const CommandPtr& command, Action onDone);

}  // namespace qv
