/*
 * Runs steps that report their end through a callback, and makes a missing step, a failed one or a
 * repeated report come out as a single completion.
 */
#include "core/events/command.h"

#include "engine/base/log.h"

namespace qv {

CommandPtr Command::Make(const Object* owner, CommandDelegate command, Action onStart) {
    const auto made = std::make_shared<Command>();
    if (owner) made->_owner = owner->GetLifetime();
    made->_command = std::move(command);
    made->_onStart = std::move(onStart);
    return made;
}

void Command::Execute(Action onNext) {
    if (_owner.IsAlive()) Call(_onStart);
    // Asked again because _onStart may itself have destroyed the owner.
    if (!_owner.IsAlive() || !_command) return Call(onNext);
    _command(std::move(onNext));
}

void ExecuteOnce(const CommandPtr& command, Action onDone) {
    // Copies of this function share one pending action, which is emptied before it is called, so a
    // second or nested call finds nothing to run.
    const Action done = [pending = std::make_shared<Action>(std::move(onDone))] {
        Call(std::exchange(*pending, nullptr));
    };
    if (!command || !log::Catching("Command", [&] { command->Execute(done); })) done();
}

}  // namespace qv
