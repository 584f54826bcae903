/*
 * Remembers which app versions have been seen and passes debug commands on to a console that is
 * built during initialization, if at all.
 */
#include "core/debug/debug_controller.h"

#include <algorithm>

#include "core/bootstrap/global.h"
#include "core/debug/debug_console.h"

namespace qv {

void DebugController::OnInit(IBootstrapController& controller) {
    controller.OnGameVersionChanged.Add(this, &DebugController::OnGameVersionChanged);
    // Test mode is required either way; consoleEnable is consulted only off mobile platforms.
    // OnInit reads it once, so a later change builds no console.
    if (Global::IsTestMode() && (consoleEnable || Global::IsMobilePlatform()))
        _console = &GetNode().Instantiate("DebugConsole", BuildDebugConsole);
}

void DebugController::OnGameVersionChanged(const std::string& version) {
    // A known version is neither moved nor saved again: 1.0, 1.1, 1.0 leaves 1.0, 1.1.
    if (std::ranges::count(_data->lastVersions, version) > 0) return;
    _data->lastVersions.push_back(version);
    _data.Save();
}

void DebugController::AddCommand(const Object* owner, std::string command, std::string description,
                                 Action action) {
    if (_console) _console->AddCommand(owner, std::move(command), std::move(description), std::move(action));
}

void DebugController::RemoveCommand(const std::string& command) {
    if (_console) _console->RemoveCommand(command);
}

}  // namespace qv
